// `inlay-levels check [FOLDER]`: every problem of the folder's level files, then a table of the
// ways to fill each level's free area.
#pragma once

#include <filesystem>
#include <ostream>

namespace levels {

class CheckCommand {
 public:
  // 0 when every level passed, 1 otherwise.
  static int Run(const std::filesystem::path& folder, std::ostream& out, std::ostream& err);
};

}  // namespace levels
