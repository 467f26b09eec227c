// Runs a program as a child process, without a shell, and waits for it within a time limit.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace acceptance {

struct ChildResult {
  int exitCode = -1;  // -1 when the child did not exit by itself
  bool timedOut = false;
  std::string output;  // its standard output
  std::string errors;  // its standard error
};

// A child started with standard input from /dev/null and both output streams caught in files
// of its capture folder.
class RunningChild {
 public:
  RunningChild(const std::string& program, const std::vector<std::string>& arguments, std::string captureFolder);
  ~RunningChild();  // kills a child not waited for
  RunningChild(const RunningChild&) = delete;
  RunningChild& operator=(const RunningChild&) = delete;

  void Signal(int signal) const;
  // Waits for the child to end; one still running after `limit` is killed, so a hang fails the
  // test instead of stalling the suite.
  ChildResult Finish(std::chrono::milliseconds limit);

 private:
  std::string outputFile_, errorFile_;
  int pid_ = -1;  // -1 once waited for
};

// Runs `program` with `arguments` (without the program's name) to its end, within `limit`.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& captureFolder, std::chrono::milliseconds limit);

}  // namespace acceptance
