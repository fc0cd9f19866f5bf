// Parsing one line of the automation protocol into a Command.
#include "host/command.h"

#include <cmath>
#include <vector>

#include "engine/base/number_text.h"

namespace host {

namespace {

// Positions and sizes are finite: "inf" and "nan" are no place on the screen.
template <class T>
bool parseNumber(std::string_view text, T& value) {
  // The cast lets one template serve int and float; for an int the finiteness test always holds.
  return engine::parseNumber(text, value) && std::isfinite(static_cast<double>(value));
}

// A run of a million frames is over four hours of game time: more is a typo.
constexpr int kMaxStepFrames = 1'000'000;
constexpr int kMaxWindowSide = 16384;

// The carriage return counts as space, so a line ending in CRLF parses like one ending in LF.
constexpr std::string_view kSpace = " \t\r";

// A word of the line as an error quotes it: a few dozen characters at most.
std::string quoted(std::string_view word) {
  constexpr size_t kMostQuoted = 40;
  // Counted in bytes: a word of 40 is quoted whole, one of 41 shows its first 40 followed by dots.
  return "'" + std::string(word.substr(0, kMostQuoted)) + (word.size() > kMostQuoted ? "...'" : "'");
}

// The words are views into `line`, so its characters must outlive them; restAfter also relies on
// their pointing there.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t start = line.find_first_not_of(kSpace);
  while (start != std::string_view::npos) {
    const size_t end = line.find_first_of(kSpace, start);
    words.push_back(line.substr(start, end - start));
    // When the last word runs to the end of the line, `end` is npos: the substr above clamps to
    // what is left, and searching from line.size() finds nothing, which ends the loop.
    start = line.find_first_not_of(kSpace, end == std::string_view::npos ? line.size() : end);
  }
  return words;
}

using Words = std::vector<std::string_view>;

// Each parser gets the words after the command's name and either fills the command or names the fault.
using Parser = ParsedCommand (*)(const Words& arguments, std::string_view rest);

ParsedCommand failure(std::string error) {
  return {std::nullopt, std::move(error)};
}

ParsedCommand parseStep(const Words& arguments, std::string_view) {
  int frames = 0;
  // The count is tested first, because the later conditions index the arguments.
  if (arguments.size() != 1 || !parseNumber(arguments[0], frames) || frames < 0 || frames > kMaxStepFrames)
    return failure("step wants one frame count from 0 to " + std::to_string(kMaxStepFrames));
  return {command::Step{frames}, {}};
}

// X Y and an optional finger.
bool parseTouchArguments(const Words& arguments, float& x, float& y, int& finger) {
  if (arguments.size() != 2 && arguments.size() != 3) return false;
  if (!parseNumber(arguments[0], x) || !parseNumber(arguments[1], y)) return false;
  if (std::fabs(x) > kMaxTouchCoordinate || std::fabs(y) > kMaxTouchCoordinate) return false;
  // Without a third word, `finger` keeps the value the caller's command was built with.
  if (arguments.size() == 2) return true;
  return parseNumber(arguments[2], finger) && finger >= 0 && finger <= command::kMaxFinger;
}

std::string withFingerHint(const std::string& wanted) {
  return wanted + " and an optional finger 0 to " + std::to_string(command::kMaxFinger);
}

// The phase is a template argument so that each instance has the plain Parser signature and fits
// in kVerbs.
template <command::TouchPhase phase>
ParsedCommand parseTouch(const Words& arguments, std::string_view) {
  command::Touch touch{phase, 0, 0};
  if (!parseTouchArguments(arguments, touch.x, touch.y, touch.finger))
    return failure(withFingerHint("a touch wants a window point X Y"));
  return {touch, {}};
}

ParsedCommand parseTap(const Words& arguments, std::string_view) {
  command::Tap tap{0, 0};
  if (!parseTouchArguments(arguments, tap.x, tap.y, tap.finger))
    return failure(withFingerHint("tap wants a window point X Y"));
  return {tap, {}};
}

ParsedCommand parseKey(const Words& arguments, std::string_view) {
  if (arguments.size() != 1) return failure("key wants one key name");
  std::string name(arguments[0]);
  // isKeyName knows single letters in lower case only, so "A" is accepted here as "a"; an error
  // still quotes the word as typed.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!isKeyName(name)) return failure("unknown key " + quoted(arguments[0]));
  return {command::Key{std::move(name)}, {}};
}

template <class T>
ParsedCommand parseBare(const Words& arguments, std::string_view) {
  if (!arguments.empty()) return failure("this command takes no arguments");
  return {T{}, {}};
}

ParsedCommand parseShot(const Words& arguments, std::string_view rest) {
  if (arguments.empty()) return failure("shot wants a file name");
  // Takes the rest of the line and not the first word, so a file name keeps its inner spaces:
  // "shot my file.png" gives "my file.png".
  return {command::Shot{std::string(rest)}, {}};
}

ParsedCommand parseResize(const Words& arguments, std::string_view) {
  int width = 0, height = 0;
  if (arguments.size() != 2 || !parseNumber(arguments[0], width) || !parseNumber(arguments[1], height) ||
      width < 1 || height < 1 || width > kMaxWindowSide || height > kMaxWindowSide)
    return failure("resize wants a width and a height in points, each 1 to " +
                   std::to_string(kMaxWindowSide));
  return {command::Resize{width, height}, {}};
}

struct Verb {
  std::string_view name;
  Parser parse;
};

// Names match exactly, case included, unlike key names.
constexpr Verb kVerbs[] = {
    {"step", parseStep},
    {"down", parseTouch<command::TouchPhase::kDown>},
    {"move", parseTouch<command::TouchPhase::kMove>},
    {"up", parseTouch<command::TouchPhase::kUp>},
    {"cancel", parseTouch<command::TouchPhase::kCancel>},
    {"tap", parseTap},
    {"key", parseKey},
    {"tree", parseBare<command::Tree>},
    {"state", parseBare<command::State>},
    {"events", parseBare<command::Events>},
    {"shot", parseShot},
    {"resize", parseResize},
    {"quit", parseBare<command::Quit>},
};

// The text after the first word, without the spaces round it.
std::string_view restAfter(std::string_view line, std::string_view firstWord) {
  // The pointer difference is valid only while `firstWord` is a view into `line`. For "  shot a b
  // " the word starts at 2 and is 4 long, so the rest starts at 6 and is trimmed to "a b".
  std::string_view rest = line.substr(firstWord.data() + firstWord.size() - line.data());
  const size_t start = rest.find_first_not_of(kSpace);
  if (start == std::string_view::npos) return {};
  rest.remove_prefix(start);
  return rest.substr(0, rest.find_last_not_of(kSpace) + 1);
}

}  // namespace

bool isKeyName(std::string_view name) {
  if (name.size() == 1) return (name[0] >= 'a' && name[0] <= 'z') || (name[0] >= '0' && name[0] <= '9');
  for (const NamedKey& key : kNamedKeys)
    if (key.name == name) return true;
  return false;
}

// Splits the line, finds the verb by its first word and hands the remaining words to that verb's
// parser. A blank line or one starting with # yields neither a command nor an error, so callers
// must allow for both being empty.
ParsedCommand parseCommand(std::string_view line) {
  const Words words = splitWords(line);
  if (words.empty() || words[0].starts_with('#')) return {};
  for (const Verb& verb : kVerbs)
    if (verb.name == words[0])
      return verb.parse(Words(words.begin() + 1, words.end()), restAfter(line, words[0]));
  return failure("unknown command " + quoted(words[0]));
}

// Reads byte by byte from the stream's buffer, so that a line never grows past
// kMaxCommandLineBytes. After TooLong, `line` holds the start of the long line and skipping_ makes
// the next call discard its remainder first.
CommandLines::Read CommandLines::next(std::string& line) {
  line.clear();
  std::streambuf* bytes = in_.rdbuf();
  using Traits = std::streambuf::traits_type;
  if (skipping_) {
    for (int c = bytes->sbumpc(); c != '\n'; c = bytes->sbumpc()) {
      if (Traits::eq_int_type(c, Traits::eof())) {
        // Reading the buffer directly bypasses the stream's own state, so the end has to be
        // recorded by hand.
        in_.setstate(std::ios::eofbit);
        return Read::End;
      }
    }
    skipping_ = false;
  }
  for (;;) {
    const int c = bytes->sbumpc();
    if (Traits::eq_int_type(c, Traits::eof())) {
      in_.setstate(std::ios::eofbit);
      // A last line without a newline still counts as a line; the call after it finds nothing and
      // returns End.
      return line.empty() ? Read::End : Read::Line;
    }
    if (c == '\n') return Read::Line;
    // Tested after the newline, so a line of exactly the limit still passes; one more byte makes
    // it too long, and that byte is dropped.
    if (line.size() == kMaxCommandLineBytes) {
      skipping_ = true;
      return Read::TooLong;
    }
    line.push_back(Traits::to_char_type(c));
  }
}

std::string tooLongError(std::string_view start) {
  return "a command line is longer than " + std::to_string(kMaxCommandLineBytes) + " bytes: " + quoted(start);
}

}  // namespace host
