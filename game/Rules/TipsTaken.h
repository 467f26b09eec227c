// How the count of tips taken in a level follows its history. Tips are bought, never given
// back: an undo never lowers the count, so a tip undone and asked for again is the next tip,
// paid for once. A retry forgets the tips along with the board; undoing it brings both back,
// and redoing it forgets them again.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Rules/History.h"

namespace rules {

constexpr int32_t TipsAfterUndo(int32_t tips, const Action& undone) { return std::max(tips, undone.tipsBefore); }

constexpr int32_t TipsAfterRedo(int32_t tips, const Action& redone) {
  return redone.tipsAfter < redone.tipsBefore ? redone.tipsAfter : std::max(tips, redone.tipsAfter);
}

}  // namespace rules
