// The one place where the desktop host meets the game.
//
// makeGameEntry() is the seam: the drawing surface the game asks for, the class path its host bridge
// calls, and the application object that the host launches. Until the game's application object exists it
// returns the host's plain application, which runs a colour layer with a disc that glides to every touch; the
// back key leaves through the host method "exitGame" and the S key shares the link through
// "ShareAppLinkAndroidJNI", as the game's screens will. When the game has its application object,
// makeGameEntry() returns that instead, with the game's surface attributes and bridge class path, and the
// plain scene goes.
#pragma once

#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/platform/window.h"

namespace host {

struct GameEntry {
  // Handed to the window before it exists.
  engine::SurfaceAttributes surface;
  // The host activity class whose static methods the game's bridge calls; the desktop host registers its
  // methods under it.
  std::string hostClassPath;
  // Launched once the window and the director are ready.
  std::unique_ptr<engine::Application> application;
};

GameEntry makeGameEntry();

}  // namespace host
