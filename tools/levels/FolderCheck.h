// Checks every level file of a folder, going on after a broken one, and counts the ways of each
// level that passed. Also makes sure no two levels share an obstacle layout.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace levels {

struct LevelResult {
  int32_t number = 0;
  std::optional<uint64_t> ways;  // none when the level has problems
};

struct FolderReport {
  std::vector<LevelResult> levels;
  std::vector<std::string> problems;  // "12.csv: line 5: ...", in file order

  bool Passed() const { return problems.empty(); }
};

class FolderCheck {
 public:
  static FolderReport Run(const std::filesystem::path& folder);
};

}  // namespace levels
