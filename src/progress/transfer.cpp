// The desktop's transfer: a file the grown-up names, in the home folder unless told otherwise.
#include "progress/transfer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/small_file.h"
#include "progress/family.h"

namespace progress {

namespace {

constexpr const char* kExportName = "plumvale-progress.json";

class FileTransfer final : public Transfer {
 public:
  bool namesPlace() const override { return true; }

  // Beside the family's own files, where a grown-up finds it shown in full and may name another place.
  std::string defaultPlace() const override {
    const std::string& family = Family::instance().folder();
    const char* home = std::getenv("HOME");
    const std::filesystem::path folder = !family.empty() ? family : home && *home ? home : ".";
    return (folder / kExportName).string();
  }

  void save(const std::string& place, const std::string& text,
            std::function<void(bool, const std::string&)> done) override {
    std::string error;
    const bool saved = engine::replaceSmallFile(expand(place), text, error);
    done(saved, error);
  }

  void load(const std::string& place,
            std::function<void(std::optional<std::string>, const std::string&)> done) override {
    engine::SmallFile file = engine::readSmallFile(expand(place), Family::kMostExportBytes);
    switch (file.kind) {
      case engine::SmallFile::Kind::Text:
        done(std::move(file.text), {});
        return;
      case engine::SmallFile::Kind::Missing:
        done(std::nullopt, std::strerror(ENOENT));
        return;
      case engine::SmallFile::Kind::TooLarge:
        done(std::nullopt, "it is larger than " + std::to_string(Family::kMostExportBytes) + " bytes");
        return;
      case engine::SmallFile::Kind::Unreadable:
        done(std::nullopt, file.error);
        return;
    }
  }

 private:
  // A path typed as ~/name means the home folder, as a shell would read it.
  static std::string expand(const std::string& place) {
    const char* home = std::getenv("HOME");
    if (place.starts_with("~/") && home && *home)
      return (std::filesystem::path(home) / place.substr(2)).string();
    return place;
  }
};

std::unique_ptr<Transfer>& slot() {
  static std::unique_ptr<Transfer> current = makeFileTransfer();
  return current;
}

}  // namespace

std::unique_ptr<Transfer> makeFileTransfer() {
  return std::make_unique<FileTransfer>();
}

void setTransfer(std::unique_ptr<Transfer> transfer) {
  slot() = transfer ? std::move(transfer) : makeFileTransfer();
}

Transfer& transfer() {
  return *slot();
}

}  // namespace progress
