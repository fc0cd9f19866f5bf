// The clipboard through SDL, or through the browser's own in a page.
#include "engine/platform/clipboard.h"

#include <SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "engine/base/log.h"

namespace engine {

#if defined(__EMSCRIPTEN__)
// SDL keeps a page's clipboard text to itself: the browser's clipboard is the one the user can paste from.
// Writing it is asynchronous and allowed while the page has a user's gesture, which a button's tap gives.
// clang-format off
EM_JS(int, writeBrowserClipboard, (const char* text), {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
  navigator.clipboard.writeText(UTF8ToString(text)).catch(function(error) {
    console.warn("plumvale: warning: cannot put text on the clipboard: " + error);
  });
  return 1;
});
// clang-format on
#endif

bool setClipboardText(const std::string& text) {
#if defined(__EMSCRIPTEN__)
  SDL_SetClipboardText(text.c_str());
  if (writeBrowserClipboard(text.c_str())) return true;
  warn("cannot put text on the clipboard: this page has no access to it");
  return false;
#else
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  warn(std::string("cannot put text on the clipboard: ") + SDL_GetError());
  return false;
#endif
}

std::string clipboardText() {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL hands over a buffer that the caller must free, hence the copy first.
  SDL_free(text);
  return copy;
}

}  // namespace engine
