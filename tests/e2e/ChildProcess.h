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

// Starts `program` with `arguments` (without the program's name), standard input from /dev/null
// and both output streams caught in files of `captureFolder`. A child still running after
// `limit` is killed, so a hang fails the test instead of stalling the suite.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& captureFolder, std::chrono::milliseconds limit);

}  // namespace acceptance
