// Makes new levels: random obstacles of kinds 0 to 2, kept when the number of ways to fill the
// rest falls in the asked band, written with one of those ways.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "Rules/Catalogue.h"
#include "Rules/Difficulty.h"
#include "Rules/LevelFile.h"

namespace rules {

struct GeneratedLevel {
  std::vector<LevelBlock> blocks;  // in level file order
  uint64_t ways = 0;
};

class Generator {
 public:
  // Layouts tried for one level before giving up.
  static constexpr int kMaxTries = 200000;

  // The catalogue must hold the pieces (Catalogue::Read reports when it does not).
  Generator(const Catalogue& catalogue, uint64_t seed);

  // A level of `difficulty` whose obstacle layout (turns and mirrors included) is none of
  // `usedLayouts`; its layout is added to them. A tutorial level leaves the tutorial's place
  // free and ends with its piece there. None when no layout was found in kMaxTries.
  std::optional<GeneratedLevel> Next(const Difficulty& difficulty, bool tutorial, std::set<uint64_t>& usedLayouts);

 private:
  std::optional<std::vector<LevelBlock>> RandomObstacles(uint64_t forbidden);
  std::optional<std::vector<LevelBlock>> FindWay(uint64_t obstacleSlots, bool tutorial);
  uint64_t Below(uint64_t bound);

  const Catalogue& catalogue_;
  std::mt19937_64 random_;  // specified to the bit, so a seed makes the same levels everywhere
  int32_t obstacleArea_ = 0;
};

}  // namespace rules
