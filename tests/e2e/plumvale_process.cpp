// Child-process plumbing for the end-to-end tests: spawning plumvale, its pipes, time-outs and exit status.
#include "e2e/plumvale_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace e2e {

namespace {

// Software rendering on a machine shared with other builds is slow, and slower the more it is shared: a
// child that is still working (using processor time) is waited for up to kTimeout; one that sits idle for
// kIdleTimeout without answering has hung, and ends the wait.
constexpr auto kIdleTimeout = std::chrono::seconds(60);
constexpr auto kTimeout = std::chrono::minutes(5);
constexpr auto kPollSlice = std::chrono::milliseconds(500);

// The processor time the process has used so far, in clock ticks; -1 when it cannot be read.
long long processorTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  std::getline(stat, text);
  // The command name in parentheses may hold blanks: the fields are counted after its closing one.
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  long long user = 0, system = 0;
  // Fields 3 to 13 come before utime (14) and stime (15).
  for (int skipped = 3; skipped <= 13; ++skipped) fields >> field;
  return fields >> user >> system ? user + system : -1;
}

// Decides how long to go on waiting for a child: while it works, up to kTimeout; while idle, kIdleTimeout.
class Patience final {
 public:
  explicit Patience(pid_t pid) : pid_(pid), ticks_(processorTicks(pid)) {}
  bool exhausted() {
    const auto now = std::chrono::steady_clock::now();
    if (const long long ticks = processorTicks(pid_); ticks != ticks_) {
      ticks_ = ticks;
      lastWork_ = now;
    }
    return now - start_ > kTimeout || now - lastWork_ > kIdleTimeout;
  }

 private:
  pid_t pid_;
  long long ticks_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastWork_ = start_;
};

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// This process's environment, the variables named in `replaced` set to their given values.
std::vector<std::string> environmentWith(const std::vector<std::pair<std::string, std::string>>& replaced) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    const bool kept = std::none_of(replaced.begin(), replaced.end(),
                                   [&](const auto& named) { return entry.starts_with(named.first + "="); });
    if (kept) variables.push_back(entry);
  }
  for (const auto& [name, value] : replaced) variables.push_back(name + "=" + value);
  return variables;
}

// Spawns the binary with its standard streams on the given descriptors (standard output closed when
// `output` is negative) and `environment`; `closeInChild` are the parent's ends of the pipes.
pid_t spawn(const std::string& binary, const std::vector<std::string>& arguments, int input, int output,
            const std::string& errorFile, const std::vector<int>& closeInChild,
            std::vector<std::string> environment) {
  // A child that dies while we write must fail the test, not kill the test binary.
  std::signal(SIGPIPE, SIG_IGN);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  if (output >= 0)
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  else
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  for (int fd : closeInChild) posix_spawn_file_actions_addclose(&actions, fd);

  std::vector<std::string> all{binary};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + binary);
  return pid;
}

// Waits for the child to end, killing it when patience runs out.
int waitFor(pid_t pid) {
  Patience patience(pid);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (patience.exhausted()) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

WarningMismatch& warningMismatch() {
  static WarningMismatch report = [](const std::string& message) {
    std::fprintf(stderr, "plumvale run: %s\n", message.c_str());
  };
  return report;
}

}  // namespace

void setWarningMismatch(WarningMismatch report) {
  warningMismatch() = report;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "plumvale-e2e-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

PlumvaleProcess::PlumvaleProcess(const std::vector<std::string>& arguments, const std::string& dataDir,
                                 const std::string& binary, const std::string& display)
    : dataDir_(dataDir.empty() ? scratch_.path() + "/data" : dataDir) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) throw std::runtime_error("cannot make pipes");
  std::vector<std::string> all{"--control", "--data-dir", dataDir_};
  if (display.empty()) all.insert(all.begin(), "--headless");
  all.insert(all.end(), arguments.begin(), arguments.end());
  const auto environment = display.empty()
                               ? environmentWith({})
                               : environmentWith({{"DISPLAY", display}, {"SDL_VIDEODRIVER", "x11"}});
  pid_ = spawn(binary, all, toChild[0], fromChild[1], scratch_.path() + "/stderr.txt",
               {toChild[1], fromChild[0]}, environment);
  close(toChild[0]);
  close(fromChild[1]);
  input_ = toChild[1];
  output_ = fromChild[0];
}

PlumvaleProcess::~PlumvaleProcess() {
  closeInput();
  if (status_ == -2) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  close(output_);
  checkWarnings();
}

std::vector<std::string> PlumvaleProcess::warnings() const {
  // Standard error has them all, also those of a run that ended before its last events were asked for.
  constexpr std::string_view kPrefix = "plumvale: warning: ";
  std::vector<std::string> texts;
  std::istringstream lines(errorOutput());
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with(kPrefix)) texts.push_back(line.substr(kPrefix.size()));
  return texts;
}

void PlumvaleProcess::checkWarnings() const {
  const std::vector<std::string> given = warnings();
  const auto holds = [](const std::string& warning, const std::string& text) {
    return warning.find(text) != std::string::npos;
  };
  for (const std::string& warning : given)
    if (std::none_of(expectedWarnings_.begin(), expectedWarnings_.end(),
                     [&](const std::string& text) { return holds(warning, text); }))
      warningMismatch()("unexpected warning: " + warning);
  for (const std::string& text : expectedWarnings_)
    if (std::none_of(given.begin(), given.end(),
                     [&](const std::string& warning) { return holds(warning, text); }))
      warningMismatch()("expected a warning holding '" + text + "'");
}

bool PlumvaleProcess::readLine(std::string& line) {
  Patience patience(pid_);
  for (;;) {
    if (const size_t end = buffered_.find('\n'); end != std::string::npos) {
      line = buffered_.substr(0, end);
      buffered_.erase(0, end + 1);
      return true;
    }
    pollfd ready{output_, POLLIN, 0};
    const int polled = poll(&ready, 1, static_cast<int>(kPollSlice.count()));
    if (polled < 0) return false;
    if (polled == 0) {
      if (patience.exhausted()) return false;
      continue;
    }
    char chunk[4096];
    const ssize_t got = read(output_, chunk, sizeof chunk);
    if (got <= 0) return false;
    buffered_.append(chunk, static_cast<size_t>(got));
  }
}

std::string PlumvaleProcess::send(const std::string& line) {
  const std::string text = line + "\n";
  if (input_ < 0 || write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return "";
  std::string answer;
  return readLine(answer) ? answer : "";
}

nlohmann::json PlumvaleProcess::command(const std::string& line) {
  return nlohmann::json::parse(send(line), nullptr, /*allow_exceptions=*/false);
}

int PlumvaleProcess::quit() {
  send("quit");
  return wait();
}

void PlumvaleProcess::closeInput() {
  if (input_ >= 0) close(input_);
  input_ = -1;
}

int PlumvaleProcess::wait() {
  if (status_ == -2) status_ = waitFor(pid_);
  return status_;
}

std::string PlumvaleProcess::remainingOutput() {
  wait();
  std::string line, rest;
  while (readLine(line)) rest += line + "\n";
  return rest + std::exchange(buffered_, {});
}

std::string PlumvaleProcess::errorOutput() const {
  return readFile(scratch_.path() + "/stderr.txt");
}

RunResult runPlumvale(const std::vector<std::string>& arguments, const std::string& binary,
                      StandardOutput standardOutput) {
  TempDir scratch;
  const std::string outputFile = scratch.path() + "/stdout.txt";
  const int input = open("/dev/null", O_RDONLY);
  const int output = standardOutput == StandardOutput::Closed
                         ? -1
                         : open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const pid_t pid =
      spawn(binary, arguments, input, output, scratch.path() + "/stderr.txt", {}, environmentWith({}));
  close(input);
  if (output >= 0) close(output);
  const int status = waitFor(pid);
  return {status, readFile(outputFile), readFile(scratch.path() + "/stderr.txt")};
}

}  // namespace e2e
