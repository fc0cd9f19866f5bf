// The automation protocol at work: runs each command against the director and the window and answers it.
#pragma once

#include <string>

#include "host/command.h"

namespace engine {
class Window;
}

namespace host {

class Session final {
 public:
  explicit Session(engine::Window& window) : window_(window) {}

  // Runs one command and returns its one-line JSON answer.
  std::string execute(const Command& command);
  // Runs `frames` frames of exactly 1/60 s, fewer when the run is asked to end meanwhile.
  void runFrames(int frames);

  // The run ends: after `quit`, "exitGame" or the window's close button.
  void requestExit() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

 private:
  std::string answer(const command::Step& step);
  std::string answer(const command::Touch& touch);
  std::string answer(const command::Tap& tap);
  std::string answer(const command::Key& key);
  std::string answer(const command::Tree& tree);
  std::string answer(const command::State& state);
  std::string answer(const command::Events& events);
  std::string answer(const command::Shot& shot);
  std::string answer(const command::Resize& resize);
  std::string answer(const command::Quit& quit);

  engine::Window& window_;
  bool exitRequested_ = false;
};

}  // namespace host
