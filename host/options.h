// The host's command line: the flags, their defaults and the usage text. A browser page takes the same flags
// from its address.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct Options {
  bool headless = false;
  int width = 1024;  // window size in points
  int height = 768;
  std::optional<float> contentScale;  // drawable pixels per point; the platform's own when absent
  bool fullscreen = false;
  std::string resources;  // empty: looked for beside the program (host/resources.h)
  std::string dataDir;    // empty: the user's data directory
  bool fast = false;      // every frame exactly 1/60 s, as fast as the machine can
  std::optional<uint64_t> seed;
  std::optional<int64_t> clock;  // virtual clock start, in ticks
  bool control = false;          // commands from standard input
  std::string script;            // commands from this file
  bool leftHanded = false;       // the settings of the grown-ups' corner, for this run
  bool writeFromMemory = false;

  // The automation protocol runs, from standard input or from a script.
  bool automated() const { return control || !script.empty(); }
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
  bool help = false;  // --help was asked for
};

// Parses the arguments after the program name; --control and --script imply --fast.
ParseResult parseOptions(const std::vector<std::string>& arguments);

std::string usage();

// Where the store lives when --data-dir is not given: $XDG_DATA_HOME/plumvale, else
// $HOME/.local/share/plumvale, else the working directory. `environment` reads a variable (nullptr when
// unset), so tests can pass their own.
std::string defaultDataDir(const std::function<const char*(const char*)>& environment);

}  // namespace host
