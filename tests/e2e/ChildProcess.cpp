/*
 * Starts a program with posix_spawn, sends its output to two files and polls for its end until a
 * deadline. The constructor spawns, Signal can reach the child while it runs, and Finish reaps it
 * and reads the files back. They share pid_, which holds the child's ID until it is reaped and -1
 * afterwards, so the destructor knows whether there is still a child to kill.
 */
#include "ChildProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

extern char** environ;

namespace acceptance {
namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

// Owns the spawn actions, so they are released even when Open throws. A copy would destroy the
// same actions twice.
class SpawnActions {
 public:
  SpawnActions() { posix_spawn_file_actions_init(&actions_); }
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;

  void Open(int fd, const std::string& path, int flags) {
    const int error = posix_spawn_file_actions_addopen(&actions_, fd, path.c_str(), flags, 0644);
    // The posix_spawn family returns its error code instead of setting errno.
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot redirect to " + path);
  }
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The exit status of `child`, killing it once `limit` has passed.
int WaitWithin(pid_t child, std::chrono::milliseconds limit, bool& timedOut) {
  // The steady clock keeps the limit right when the system time is changed.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    // WNOHANG returns 0 while the child runs. Asking before the deadline check means a child that
    // has already ended is collected even with a limit of zero.
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return status;
    if (done < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot wait for the child");
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kPollInterval);
  }
  timedOut = true;
  kill(child, SIGKILL);
  // The blocking wait reaps the killed child, so no zombie is left; a signal that interrupts it
  // only starts it again.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace

RunningChild::RunningChild(const std::string& program, const std::vector<std::string>& arguments,
                           std::string captureFolder)
    : outputFile_((std::filesystem::path(captureFolder) / "child-stdout.txt").string()),
      errorFile_((std::filesystem::path(captureFolder) / "child-stderr.txt").string()) {
  SpawnActions actions;
  actions.Open(STDIN_FILENO, "/dev/null", O_RDONLY);
  actions.Open(STDOUT_FILENO, outputFile_, O_WRONLY | O_CREAT | O_TRUNC);
  actions.Open(STDERR_FILENO, errorFile_, O_WRONLY | O_CREAT | O_TRUNC);

  std::vector<std::string> words{program};  // posix_spawn takes non-const strings
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of words, which must not grow or go away before the
  // spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  const int error = posix_spawn(&child, program.c_str(), actions.get(), nullptr, argv.data(), environ);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + program);
  pid_ = child;
}

RunningChild::~RunningChild() {
  // Needed for more than speed: kill with -1 would signal every process this one may signal.
  if (pid_ < 0) return;
  kill(pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
}

void RunningChild::Signal(int signal) const {
  if (pid_ >= 0) kill(pid_, signal);
}

ChildResult RunningChild::Finish(std::chrono::milliseconds limit) {
  ChildResult result;
  const int status = WaitWithin(pid_, limit, result.timedOut);
  // Once reaped, the ID may be given to another process, so neither Signal nor the destructor may
  // use it again.
  pid_ = -1;
  // After a timeout or a death by signal the exit code stays -1.
  if (!result.timedOut && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.output = ReadWhole(outputFile_);
  result.errors = ReadWhole(errorFile_);
  return result;
}

ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& captureFolder, std::chrono::milliseconds limit) {
  // The temporary lives until Finish returns; if Finish throws, its destructor still kills the
  // child.
  return RunningChild(program, arguments, captureFolder).Finish(limit);
}

}  // namespace acceptance
