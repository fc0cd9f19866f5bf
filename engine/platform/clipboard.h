// The system clipboard, for handing text to the user's other programs (the desktop's "share").
//
// It needs the video subsystem, which the window starts; under the offscreen driver the text stays inside
// the process.
//   engine::setClipboardText("https://example.org/app");
#pragma once

#include <string>

namespace engine {

// Returns whether the text is on the clipboard now; warns when it cannot be put there.
bool setClipboardText(const std::string& text);
// The clipboard's text; empty when there is none.
std::string clipboardText();

}  // namespace engine
