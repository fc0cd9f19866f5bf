// Warnings: one line each on standard error and a "warning" event in the event log (so that the automation
// protocol reports them), also kept so that tests can check which warnings a misuse gives.
//
// Engine services warn instead of failing (a missing picture, a GL error, a shader that does not compile);
// the game never sees an exception.
//   engine::warn("cannot load image 'ball.png'");  // stderr: plumvale: warning: cannot load image 'ball.png'
//   auto warnings = engine::takeWarnings();         // in a test: every warning since the last take
#pragma once

#include <string>
#include <vector>

namespace engine {

void warn(const std::string& message);
// Every warning given since the last take, oldest first.
std::vector<std::string> takeWarnings();

}  // namespace engine
