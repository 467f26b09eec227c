// A folder of level files named by their level number ("12.csv"), and the catalogue its levels
// are read against: the folder's own Data/ItemDatabase.csv, else the game's bundled one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Rules/Catalogue.h"
#include "Rules/Problem.h"

namespace levels {

struct LevelEntry {
  int32_t number = 0;
  std::filesystem::path path;
};

struct FolderCatalogue {
  rules::Catalogue catalogue;
  rules::ProblemList problems;
};

class LevelFolder {
 public:
  static std::filesystem::path BundledAssets();

  // The level files of `folder` by rising number. Names with leading zeros are not level files:
  // the game looks level 7 up as "7".
  static std::vector<LevelEntry> List(const std::filesystem::path& folder);
  // The number of a level file name, "12.csv" gives 12.
  static std::optional<int32_t> LevelNumber(const std::string& fileName);

  static FolderCatalogue ReadCatalogue(const std::filesystem::path& folder);
};

}  // namespace levels
