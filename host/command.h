// The automation protocol's commands: one line of text each, parsed before anything runs.
#pragma once

#include <cstddef>
#include <istream>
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

// A command line holds at most this many bytes; no command needs a thousandth of it.
inline constexpr size_t kMaxCommandLineBytes = 64 * 1024;
// A touch lies within this many points of the window's origin, a window's side many times over.
inline constexpr float kMaxTouchCoordinate = 1'000'000;

// The lines of a stream of commands, each at most kMaxCommandLineBytes long. A longer line is told as soon
// as it passes the limit, without reading it into memory, and the rest of it is then skipped.
class CommandLines final {
 public:
  enum class Read { Line, TooLong, End };

  explicit CommandLines(std::istream& in) : in_(in) {}
  // The next line without its newline; for one too long, the bytes read of it up to the limit.
  Read next(std::string& line);

 private:
  std::istream& in_;
  bool skipping_ = false;  // the rest of a line too long is still to come
};

// The error that answers a line too long, quoting its start.
std::string tooLongError(std::string_view start);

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
