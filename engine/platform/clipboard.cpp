// The clipboard through SDL.
#include "engine/platform/clipboard.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace engine {

// Copies text to and from the system clipboard, turning SDL's error codes and buffers into a bool
// and a std::string.
bool setClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  warn(std::string("cannot put text on the clipboard: ") + SDL_GetError());
  return false;
}

std::string clipboardText() {
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL hands over a buffer that the caller must free, hence the copy first.
  SDL_free(text);
  return copy;
}

}  // namespace engine
