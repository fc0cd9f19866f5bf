// The automation protocol's commands: one line of text each, parsed before anything runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace host {

namespace command {

struct Step {
  int frames;
};
enum class TouchPhase { kDown, kMove, kUp, kCancel };
// Fingers are numbered 0 to kMaxFinger; a command that names none is finger 0's.
inline constexpr int kMaxFinger = 9;
struct Touch {
  TouchPhase phase;
  float x, y;  // window points, origin top-left
  int finger = 0;
};
struct Tap {
  float x, y;
  int finger = 0;
};
struct Key {
  std::string name;  // one of keyNames(), lower case
};
struct Tree {};
struct State {};
struct Events {};
struct Shot {
  std::string file;
};
struct Resize {
  int width, height;
};
struct Quit {};

}  // namespace command

using Command = std::variant<command::Step, command::Touch, command::Tap, command::Key, command::Tree,
                             command::State, command::Events, command::Shot, command::Resize, command::Quit>;

struct ParsedCommand {
  std::optional<Command> command;  // none for a blank line or a comment, and on error
  std::string error;               // why the line is not a command
};

// Words are separated by spaces or tabs; `shot` takes the rest of the line as its file name. Blank lines
// and lines starting with '#' are no commands and get no answer.
ParsedCommand parseCommand(std::string_view line);

// The keys `key NAME` knows by a word; besides them, the letters a to z and the digits 0 to 9.
struct NamedKey {
  std::string_view name;
  const char* sdlName;  // SDL's name of the key; nullptr for the device back key
};
// Escape and Backspace are the device back key on the desktop, as in the window.
inline constexpr NamedKey kNamedKeys[] = {{"back", nullptr},   {"escape", nullptr}, {"backspace", nullptr},
                                          {"enter", "Return"}, {"space", "Space"},  {"tab", "Tab"}};

bool isKeyName(std::string_view name);

}  // namespace host
