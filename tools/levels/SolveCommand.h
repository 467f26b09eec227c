// `inlay-levels solve FILE`: one way to fill a level's free area, drawn, and the number of ways.
#pragma once

#include <filesystem>
#include <ostream>

namespace levels {

class SolveCommand {
 public:
  // 0 when the level can be filled, 1 when it cannot or its obstacles are broken.
  static int Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
};

}  // namespace levels
