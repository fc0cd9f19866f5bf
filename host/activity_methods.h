// The host activity's methods as the desktop and the browser page give them: leaving the app and sharing
// its link.
//
// "exitGame" flushes the store and asks the run loop to end (the window closes with status 0, the page
// shows its farewell); "ShareAppLinkAndroidJNI" puts the app's link on the clipboard and says so on
// standard error. Every other method of the phone's host activity stays missing, so calling it does
// nothing, as on a phone whose host lacks it.
#pragma once

#include <functional>
#include <string>

#include "app/addresses.h"

namespace host {

// The address shared for the app: its store page.
inline constexpr const char* kAppLink = kStorePageAddress;

// Registers the methods under `classPath` with the engine's activity bridge; `requestExit` ends the run.
void installActivityMethods(const std::string& classPath, std::function<void()> requestExit);

}  // namespace host
