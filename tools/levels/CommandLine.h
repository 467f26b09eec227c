// The command line of inlay-levels: picks the command and reads its arguments.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace levels {

class CommandLine {
 public:
  // `args` without the program name. Returns the exit status: 0 success, 1 problems found,
  // 2 bad usage.
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
  static std::string Usage();
};

}  // namespace levels
