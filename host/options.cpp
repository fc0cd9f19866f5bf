// Parsing the desktop host's command line into Options.
#include "host/options.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/base/clock.h"
#include "engine/base/number_text.h"
#include "engine/platform/window.h"

namespace host {

namespace {

using engine::parseNumber;

// The window is kept to sizes a GL driver can give a surface for; its pixels, points times the content
// scale, to what the platform can allocate.
constexpr int kMaxWindowSide = 16384;
// The error text in parseContentScale spells out both bounds by hand, so a change here must be
// made there too.
constexpr float kMinContentScale = 0.1f;
constexpr float kMaxContentScale = 8;
// A virtual clock starts where it can still advance for a century of game time without overflowing.
constexpr int64_t kCenturyTicks = engine::Clock::kTicksPerSecond * 60 * 60 * 24 * 366 * 100;
// The largest start to which kCenturyTicks can be added without passing the top of int64_t.
constexpr int64_t kMaxClockTicks = std::numeric_limits<int64_t>::max() - kCenturyTicks;

// Splits at the first 'x', so "800x600" gives 800 and 600. The options are written only once both
// numbers have passed, so a bad size leaves the earlier one in place.
bool parseSize(std::string_view text, Options& options, std::string& error) {
  const size_t cross = text.find('x');
  int width = 0, height = 0;
  // The missing 'x' must be tested first: npos + 1 wraps to 0, and the second substr would then
  // hand over the whole text as a height.
  if (cross == std::string_view::npos || !parseNumber(text.substr(0, cross), width) ||
      !parseNumber(text.substr(cross + 1), height) || width < 1 || height < 1 || width > kMaxWindowSide ||
      height > kMaxWindowSide) {
    error = "--size wants WIDTHxHEIGHT in points, each 1 to " + std::to_string(kMaxWindowSide) + ", not '" +
            std::string(text) + "'";
    return false;
  }
  options.width = width;
  options.height = height;
  return true;
}

bool parseContentScale(std::string_view text, Options& options, std::string& error) {
  float scale = 0;
  // The finite test is what stops a NaN, since both range comparisons are false for it.
  if (!parseNumber(text, scale) || !std::isfinite(scale) || scale < kMinContentScale ||
      scale > kMaxContentScale) {
    error = "--content-scale wants a number from 0.1 to 8, not '" + std::string(text) + "'";
    return false;
  }
  options.contentScale = scale;
  return true;
}

// A seed starts the virtual clock when no --clock is given: both are bound alike.
template <class T>
bool parseClockStart(std::string_view flag, std::string_view text, std::optional<T>& value,
                     std::string& error) {
  T number = 0;
  bool good = parseNumber(text, number);
  // Only the signed type of --clock can hold a negative number; for the unsigned --seed this test
  // is compiled out.
  if constexpr (std::is_signed_v<T>) good = good && number >= 0;
  // Compared as uint64_t so that one test serves both types. Negative numbers have already failed,
  // so the cast changes no value that gets this far.
  if (!good || static_cast<uint64_t>(number) > static_cast<uint64_t>(kMaxClockTicks)) {
    error = std::string(flag) + " wants a whole number from 0 to " + std::to_string(kMaxClockTicks) +
            ", not '" + std::string(text) + "'";
    return false;
  }
  value = number;
  return true;
}

// The window's pixels, rounded as the window rounds them, must each side be 1 to the platform's most.
std::string pixelSizeError(const Options& options) {
  // Without --content-scale the platform's own scale is not known here, so the points are checked
  // as if they were pixels.
  const float scale = options.contentScale.value_or(1);
  // Sizes good on their own can fail together: 4x4 points at scale 0.1 is 0.4 pixels a side, which
  // rounds to 0 and is refused.
  const long width = std::lround(options.width * scale), height = std::lround(options.height * scale);
  if (width >= 1 && height >= 1 && width <= engine::kMaxWindowPixelSide &&
      height <= engine::kMaxWindowPixelSide)
    return {};
  return "the window would be " + std::to_string(width) + "x" + std::to_string(height) +
         " pixels (--size times --content-scale); each side must be 1 to " +
         std::to_string(engine::kMaxWindowPixelSide);
}

bool parsePath(std::string_view flag, std::string_view text, std::string& value, std::string& error) {
  // An empty path, as from "--data-dir=", is refused because an empty member in Options means the
  // flag was not given. Whether the path exists is not checked here.
  if (text.empty()) {
    error = std::string(flag) + " wants a path";
    return false;
  }
  value = text;
  return true;
}

using Setter = bool (*)(Options&, std::string_view value, std::string& error);

// A switch sets its member; a flag with a value hands it to its setter.
struct Flag {
  std::string_view name;
  // Exactly one of toggle and set is non-null in each entry. parseOptions tests toggle and
  // otherwise calls set without a check, so an entry with neither would call a null pointer.
  bool Options::*toggle;
  Setter set;
};

// The lambdas capture nothing, which lets them convert to the plain Setter pointer. A new flag
// also needs its line in usage(), which is written by hand.
constexpr Flag kFlags[] = {
    {"--headless", &Options::headless, nullptr},
    {"--size", nullptr, [](Options& o, std::string_view v, std::string& e) { return parseSize(v, o, e); }},
    {"--content-scale", nullptr,
     [](Options& o, std::string_view v, std::string& e) { return parseContentScale(v, o, e); }},
    {"--fullscreen", &Options::fullscreen, nullptr},
    {"--resources", nullptr,
     [](Options& o, std::string_view v, std::string& e) {
       return parsePath("--resources", v, o.resources, e);
     }},
    {"--data-dir", nullptr,
     [](Options& o, std::string_view v, std::string& e) { return parsePath("--data-dir", v, o.dataDir, e); }},
    {"--fast", &Options::fast, nullptr},
    {"--seed", nullptr,
     [](Options& o, std::string_view v, std::string& e) { return parseClockStart("--seed", v, o.seed, e); }},
    {"--clock", nullptr,
     [](Options& o, std::string_view v, std::string& e) {
       return parseClockStart("--clock", v, o.clock, e);
     }},
    {"--control", &Options::control, nullptr},
    {"--left-handed", &Options::leftHanded, nullptr},
    {"--write-from-memory", &Options::writeFromMemory, nullptr},
    {"--script", nullptr,
     [](Options& o, std::string_view v, std::string& e) { return parsePath("--script", v, o.script, e); }},
};

// Matches whole names only, with no abbreviations. The pointer leads into the constant table and
// stays valid.
const Flag* findFlag(std::string_view name) {
  for (const Flag& flag : kFlags)
    if (flag.name == name) return &flag;
  return nullptr;
}

}  // namespace

// Stops at the first error, so an unknown flag before --help is reported instead of the help. A
// value given twice keeps the last one.
ParseResult parseOptions(const std::vector<std::string>& arguments) {
  ParseResult result;
  for (size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
    std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      result.help = true;
      return result;
    }
    // Both "--size 800x600" and "--size=800x600" are accepted.
    std::string_view name = argument;
    // Tells "--size=", which has an empty value, from "--size", which has none and takes the next
    // argument.
    std::optional<std::string_view> value;
    // Only the first '=' splits, so "--data-dir=a=b" gives the path "a=b".
    if (const size_t equals = argument.find('=');
        argument.starts_with("--") && equals != std::string_view::npos) {
      name = argument.substr(0, equals);
      value = argument.substr(equals + 1);
    }
    const Flag* flag = findFlag(name);
    if (!flag) {
      result.error = "unknown option '" + std::string(argument) + "'";
    } else if (flag->toggle && value) {
      result.error = std::string(name) + " takes no value";
    } else if (flag->toggle) {
      result.options.*flag->toggle = true;
    } else if (!value && i + 1 == arguments.size()) {
      result.error = std::string(name) + " wants a value";
    } else {
      // The increment consumes the next argument whatever it looks like: "--data-dir --fast" takes
      // "--fast" as the path. The setter's result is not needed, as a failure fills the error and
      // that ends the loop.
      flag->set(result.options, value ? *value : std::string_view(arguments[++i]), result.error);
    }
  }
  if (result.error.empty() && result.options.control && !result.options.script.empty())
    result.error = "--control and --script cannot be used together";
  // Checked after the loop because --size and --content-scale may come in either order.
  if (result.error.empty()) result.error = pixelSizeError(result.options);
  if (result.options.automated()) result.options.fast = true;
  return result;
}

std::string usage() {
  return "usage: plumvale [--headless] [--size WxH] [--content-scale F] [--fullscreen]\n"
         "                [--resources DIR] [--data-dir DIR] [--fast] [--seed N] [--clock TICKS]\n"
         "                [--control] [--script FILE] [--left-handed] [--write-from-memory]\n"
         "  --headless         no window: offscreen video and dummy audio\n"
         "  --size WxH         window size in points (default 1024x768)\n"
         "  --content-scale F  drawable pixels per point\n"
         "  --fullscreen       start in fullscreen (F11 toggles it)\n"
         "  --resources DIR    the game's pictures, sounds and fonts (default: resources/ beside the "
         "program, else ../share/plumvale from it)\n"
         "  --data-dir DIR     where the store lives (default: $XDG_DATA_HOME/plumvale or "
         "~/.local/share/plumvale)\n"
         "  --fast             every frame is exactly 1/60 s, as fast as the machine can\n"
         "  --seed N           seed of the random integers and of the shuffles\n"
         "  --clock TICKS      a virtual clock starting at TICKS, advancing with game time\n"
         "  --control          read automation commands from standard input (implies --fast)\n"
         "  --script FILE      read automation commands from FILE (implies --fast)\n"
         "  --left-handed      the tracing hand is a left hand\n"
         "  --write-from-memory  after tracing an item, the child writes it from memory\n";
}

// The variables are read through the callback alone, and no folder is created or looked for.
std::string defaultDataDir(const std::function<const char*(const char*)>& environment) {
  // Relative values of XDG_DATA_HOME are invalid by the base-directory rules and ignored.
  if (const char* xdg = environment("XDG_DATA_HOME"); xdg && *xdg == '/')
    return std::string(xdg) + "/plumvale";
  // An empty HOME counts as unset; otherwise the store would land in /.local/share at the root of
  // the file system.
  if (const char* home = environment("HOME"); home && *home)
    return std::string(home) + "/.local/share/plumvale";
  return "plumvale";
}

}  // namespace host
