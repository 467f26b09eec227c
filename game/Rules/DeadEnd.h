// Whether the blocks left in play (in the list and the hand) can still fill the free slots of
// the board, decided a slice at a time. A dead end is only ever said once it is proved.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Rules/BoardShape.h"
#include "Rules/Solver.h"
#include "Script/Misc/IntVector2.h"

namespace rules {

class DeadEndSearch {
 public:
  enum class Verdict {
    Searching,  // not decided yet
    WayLeft,    // a way to fill the free slots exists (or none are free)
    DeadEnd,    // proved: too little area left, or no way at all
    NotJudged,  // more area left than free slots: which blocks stay out is not searched
  };

  DeadEndSearch(const BoardShape& board, uint64_t freeMask, const std::vector<IntVector2>& blocksLeft);

  // Goes on for at most `placements` more tries; returns the verdict so far.
  Verdict Advance(uint64_t placements);
  Verdict verdict() const { return verdict_; }

 private:
  std::optional<Solver::Stepper> stepper_;
  Verdict verdict_ = Verdict::Searching;
};

}  // namespace rules
