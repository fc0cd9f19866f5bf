// Where an export goes and an import comes from. On the desktop it is a file the grown-up names; a host
// without files (a browser: a download and an upload) supplies its own transfer, and the corner asks it
// whether there is a place to name at all.
//   progress::setTransfer(std::make_unique<MyDownloads>());
//   progress::transfer().save(path, text, [](bool saved, const std::string& error) { ... });
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace progress {

class Transfer {
 public:
  virtual ~Transfer() = default;
  // Whether the grown-up names the place (a file path); a download or an upload names its own.
  virtual bool namesPlace() const = 0;
  // Where a new export goes unless the grown-up names another place.
  virtual std::string defaultPlace() const = 0;
  // Hands the text over; `done` is called once, perhaps later, with whether it went and why not.
  virtual void save(const std::string& place, const std::string& text,
                    std::function<void(bool saved, const std::string& error)> done) = 0;
  // Fetches a text; `done` is called once, perhaps later, with it or nullopt and why not.
  virtual void load(const std::string& place,
                    std::function<void(std::optional<std::string> text, const std::string& error)> done) = 0;
};

// Files on disk, written as the progress files are; by default beside the family's files.
std::unique_ptr<Transfer> makeFileTransfer();

void setTransfer(std::unique_ptr<Transfer> transfer);
Transfer& transfer();

}  // namespace progress
