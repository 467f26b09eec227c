// What the level checks find in a level file, summed up for the designer who just saved it:
// whether the game can play it, how many slots it leaves free, the first rule of the level form
// it breaks, and how many ways solve it. Reader, checker and solver are those of inlay-levels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Rules/Catalogue.h"
#include "Rules/LevelFile.h"
#include "Rules/Problem.h"
#include "engine/Resources.h"

namespace rules {

struct LevelVerdict {
  bool refused = false;             // the reader refuses it: the game cannot play it
  int32_t freeSlots = 0;            // slots of the board no block covers
  std::optional<Problem> finding;   // the checker's first finding other than the free slots
  std::string kindName;             // the type name of the kind it is about: its block's, or the
                                    // piece the tutorial needs; empty when it is about none
  int32_t blockCount = 0;           // rows of the file
  uint64_t ways = 0;                // ways to fill the free area, counted up to the limit
  bool waysCapped = false;          // counting stopped at the limit: at least `ways`

  // The verdict on `text` as the level `levelNumber`, its ways counted up to `waysLimit` (at
  // least 1).
  static LevelVerdict Of(const engine::TextRef& text, const Catalogue& catalogue, int32_t levelNumber,
                         uint64_t waysLimit);
};

}  // namespace rules
