// The one place where the desktop host meets the game.
//
// makeGameEntry() is the seam: the drawing surface the game asks for, the class path its activity bridge
// calls, and the application object that the host launches. It initialises the game's native side (a new
// application object in the game's owner slot) and hands the host a handle that always reaches it.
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
