// Runs the real plumvale binary as a child process and talks the automation protocol to it over pipes.
//
//   PlumvaleProcess game;                      // --headless --control --data-dir <fresh folder>
//   auto answer = game.command("step 60");     // one JSON answer, parsed
//   EXPECT_EQ(game.quit(), 0);
//
// A warning fails the test when the process object ends, unless the test expected it:
//   game.expectWarning("cannot write PNG");    // and then the run must give it
#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

// A fresh folder under the system's temporary folder, removed with everything in it when destroyed.
class TempDir final {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

class PlumvaleProcess final {
 public:
  // Starts `plumvale --headless --control --data-dir DIR` followed by `arguments`; DIR is a fresh folder
  // unless `dataDir` names one. `binary` is the build tree's program unless an installed one is tested.
  // With an X `display` (":5") the game opens a real window there instead of running headless.
  explicit PlumvaleProcess(const std::vector<std::string>& arguments = {}, const std::string& dataDir = "",
                           const std::string& binary = PLUMVALE_BINARY, const std::string& display = "");
  ~PlumvaleProcess();
  PlumvaleProcess(const PlumvaleProcess&) = delete;
  PlumvaleProcess& operator=(const PlumvaleProcess&) = delete;

  // Sends one line and returns the one line that answers it, without its newline ("" if none came in time).
  std::string send(const std::string& line);
  // The answer to `line`, parsed; a null value when it is no JSON.
  nlohmann::json command(const std::string& line);
  // Sends `quit` and returns the exit status.
  int quit();
  // Closes standard input: the end of the commands.
  void closeInput();
  // The exit status once the process has ended (-1 after a signal or a time-out, which kills it).
  int wait();
  // Whatever arrived on standard output beyond the answers read so far, once the process has ended.
  std::string remainingOutput();
  // Everything written to standard error so far.
  std::string errorOutput() const;
  // The run must give a warning whose text holds `text`, and may give any number of them.
  void expectWarning(const std::string& text) { expectedWarnings_.push_back(text); }
  // The texts of the warnings the run has given so far, oldest first.
  std::vector<std::string> warnings() const;
  const std::string& dataDir() const { return dataDir_; }
  // A fresh folder for the test's own files, removed with the process object.
  const std::string& scratchDir() const { return scratch_.path(); }

 private:
  bool readLine(std::string& line);
  // Fails the running test for each warning it did not expect, and for each expected one that did not come.
  void checkWarnings() const;

  TempDir scratch_;
  std::string dataDir_;
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string buffered_;
  int status_ = -2;  // not yet waited for
  std::vector<std::string> expectedWarnings_;
};

struct RunResult {
  int status;  // exit status; -1 after a signal or a time-out
  std::string output;
  std::string errors;
};

// What becomes of a warning that a run gave and its test did not expect, or of an expected one that did not
// come: a line on standard error, unless a program sets otherwise; the test binaries fail the running test
// (e2e/warning_mismatch.cpp).
using WarningMismatch = void (*)(const std::string& message);
void setWarningMismatch(WarningMismatch report);

enum class StandardOutput { File, Closed };

// Runs plumvale with exactly these arguments, standard input at its end, and waits for it to end. Standard
// output goes to a file whose text is the result's, or is closed.
RunResult runPlumvale(const std::vector<std::string>& arguments, const std::string& binary = PLUMVALE_BINARY,
                      StandardOutput standardOutput = StandardOutput::File);

}  // namespace e2e
