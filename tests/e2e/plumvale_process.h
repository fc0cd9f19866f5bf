// Runs the real plumvale binary as a child process and talks the automation protocol to it over pipes.
//
//   PlumvaleProcess game;                      // --headless --control --data-dir <fresh folder>
//   auto answer = game.command("step 60");     // one JSON answer, parsed
//   EXPECT_EQ(game.quit(), 0);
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
  explicit PlumvaleProcess(const std::vector<std::string>& arguments = {}, const std::string& dataDir = "",
                           const std::string& binary = PLUMVALE_BINARY);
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
  const std::string& dataDir() const { return dataDir_; }
  // A fresh folder for the test's own files, removed with the process object.
  const std::string& scratchDir() const { return scratch_.path(); }

 private:
  bool readLine(std::string& line);

  TempDir scratch_;
  std::string dataDir_;
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string buffered_;
  int status_ = -2;  // not yet waited for
};

struct RunResult {
  int status;  // exit status; -1 after a signal or a time-out
  std::string output;
  std::string errors;
};

// Runs plumvale with exactly these arguments, standard input closed, and waits for it to end.
RunResult runPlumvale(const std::vector<std::string>& arguments, const std::string& binary = PLUMVALE_BINARY);

}  // namespace e2e
