// The host's two ways of turning frames: answering automation commands, or a window's real-time loop.
#pragma once

#include <cstdio>
#include <istream>

#include "host/session.h"

namespace engine {
class Window;
}

namespace host {

// Reads commands from `commands`, one a line, and writes each answer as one line on `answers`; returns at
// `quit`, when the game leaves, when the window is closed, or at the end of the commands.
void runCommands(Session& session, engine::Window& window, std::istream& commands, std::FILE* answers);

// Turns frames until the game leaves or the window is closed: dt measured and capped, or exactly 1/60 s
// each when `fast`.
void runWindow(Session& session, engine::Window& window, bool fast);

}  // namespace host
