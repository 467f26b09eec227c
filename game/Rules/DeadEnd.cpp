/*
 * The constructor settles by area what it can, and hands only an exact fit to the solver's
 * stepper. Advance then drives that stepper in slices until the verdict is no longer Searching.
 */
#include "Rules/DeadEnd.h"

#include <bit>

namespace rules {

DeadEndSearch::DeadEndSearch(const BoardShape& board, uint64_t freeMask, const std::vector<IntVector2>& blocksLeft) {
  freeMask &= board.FullMask();
  int64_t areaLeft = 0;
  for (IntVector2 size : blocksLeft) {
    // A block of no size, or more blocks than the solver takes, is beyond what it judges.
    if (size.x < 1 || size.y < 1 || blocksLeft.size() > 32) {
      verdict_ = Verdict::NotJudged;
      return;
    }
    areaLeft += int64_t{size.x} * size.y;
  }
  const int64_t freeArea = std::popcount(freeMask);
  // Tested first, so a full board counts as WayLeft even with blocks left over. Otherwise, with 10
  // free slots, an area of 9 is a dead end, 11 is not judged and 10 is searched.
  if (freeArea == 0) {
    verdict_ = Verdict::WayLeft;
  } else if (areaLeft < freeArea) {
    verdict_ = Verdict::DeadEnd;
  } else if (areaLeft > freeArea) {
    verdict_ = Verdict::NotJudged;
  } else {
    stepper_.emplace(Solver(board, blocksLeft), freeMask);
  }
}

DeadEndSearch::Verdict DeadEndSearch::Advance(uint64_t placements) {
  // A settled verdict is final; later calls spend no more tries.
  if (verdict_ != Verdict::Searching || !stepper_) return verdict_;
  switch (stepper_->Advance(placements)) {
    case Solver::Stepper::Verdict::Searching: break;
    case Solver::Stepper::Verdict::Covered: verdict_ = Verdict::WayLeft; break;
    case Solver::Stepper::Verdict::NoCover: verdict_ = Verdict::DeadEnd; break;
  }
  return verdict_;
}

}  // namespace rules
