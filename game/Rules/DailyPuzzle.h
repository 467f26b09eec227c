// The daily puzzle: one level a calendar day, made by the level generator with the date as its
// seed, so every player meets the same one that day. It always has exactly one way to fill the
// board, and pays its own reward once a day.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Rules/Catalogue.h"
#include "Rules/LevelFile.h"
#include "Rules/Stars.h"

namespace rules {

// Stars that solving the day's puzzle pays, once a day: a level's reward, less one a tip.
inline constexpr int32_t kDailyPuzzleStars = kLevelReward;

struct CalendarDay {
  int32_t year = 1970, month = 1, day = 1;

  // "20270105": the seed of the day's puzzle, and how the day it was solved is stored.
  std::string Stamp() const;
  // "2027-01-05", for the state dump and the toolbar.
  std::string Iso() const;
};

// The level of `day`, in level file order: three obstacles, then the eight pieces where they lie
// in the single way that solves it. The same for the same day on every machine. The catalogue
// must hold the pieces.
std::vector<LevelBlock> DailyPuzzle(const Catalogue& catalogue, CalendarDay day);

}  // namespace rules
