// The browser's transfer: a download of the export, and an upload read by the page's script and handed back.
#include "web/browser_transfer.h"

#include <emscripten.h>

#include <string>
#include <utility>

#include "progress/family.h"

namespace web {

namespace {

constexpr const char* kExportName = "plumvale-progress.json";
// How long the download's address stays valid: the browser has fetched it long before.
constexpr int kDownloadAddressMs = 60000;

// clang-format off
EM_JS(void, downloadText, (const char* name, const char* text, int addressMs), {
  var link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([UTF8ToString(text)], {type: "application/json"}));
  link.download = UTF8ToString(name);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(link.href); }, addressMs);
});

// Opens the browser's file dialog; the file's text, or why there is none, comes back through
// plumvale_uploaded. The dialog needs the tap that asked for it to be recent, as it is in the frame after it.
EM_JS(void, chooseUpload, (double mostBytes), {
  var input = document.createElement("input");
  input.type = "file";
  input.accept = ".json,application/json";
  var answered = false;
  var answer = function(chosen, text) {
    if (answered) return;
    answered = true;
    Module.plumvaleUploadInput = null;
    Module.ccall("plumvale_uploaded", null, ["number", "string"], [chosen ? 1 : 0, text]);
  };
  input.addEventListener("cancel", function() { answer(false, "no file was chosen"); });
  input.addEventListener("change", function() {
    var file = input.files[0];
    if (!file) return answer(false, "no file was chosen");
    if (file.size > mostBytes) return answer(false, "it is larger than " + mostBytes + " bytes");
    file.text().then(function(text) { answer(true, text); }, function(error) { answer(false, String(error)); });
  });
  // Kept until answered, so that the dialog's element is not collected while it is open.
  Module.plumvaleUploadInput = input;
  input.click();
});
// clang-format on

using Loaded = std::function<void(std::optional<std::string>, const std::string&)>;

// The one upload waiting for its file; a new one replaces it.
Loaded& pendingUpload() {
  static Loaded pending;
  return pending;
}

class BrowserTransfer final : public progress::Transfer {
 public:
  bool namesPlace() const override { return false; }
  std::string defaultPlace() const override { return kExportName; }

  void save(const std::string& place, const std::string& text,
            std::function<void(bool, const std::string&)> done) override {
    downloadText(place.c_str(), text.c_str(), kDownloadAddressMs);
    done(true, {});
  }

  void load(const std::string&, Loaded done) override {
    pendingUpload() = std::move(done);
    chooseUpload(static_cast<double>(progress::Family::kMostExportBytes));
  }
};

}  // namespace

std::unique_ptr<progress::Transfer> makeBrowserTransfer() {
  return std::make_unique<BrowserTransfer>();
}

}  // namespace web

// The page's script hands back the upload chooseUpload asked for: its text, or why there is none.
extern "C" EMSCRIPTEN_KEEPALIVE void plumvale_uploaded(int chosen, const char* text) {
  web::Loaded done = std::exchange(web::pendingUpload(), nullptr);
  if (!done) return;
  if (chosen)
    done(std::string(text), {});
  else
    done(std::nullopt, text);
}
