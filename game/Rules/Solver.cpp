/*
 * Fills a mask of free slots with rectangular pieces, each used once. The constructor precomputes
 * a mask for each piece, orientation and anchor, so trying a placement takes only bit tests. Count
 * and FindOne run the recursive Search with a callback that decides when to stop; Stepper does the
 * same search in portions on a stack of its own. All of them first compare the free area with the
 * pieces' total area, so an exact cover uses every piece.
 */
#include "Rules/Solver.h"

#include <bit>
#include <functional>
#include <stdexcept>
#include <utility>

namespace rules {

// Depth-first search that always covers the lowest free slot next. That slot can only be the
// anchor of the piece covering it, since every slot below it and left of it is already covered,
// so each way is met exactly once.
class Solver::Search {
 public:
  using OnSolution = std::function<bool(const std::vector<Placement>&)>;  // false stops

  Search(const Solver& solver, OnSolution onSolution) : solver_(solver), onSolution_(std::move(onSolution)) {}

  // Returns false once told to stop.
  bool Run(uint64_t freeMask, uint32_t unusedPieces) {
    // A full board with pieces left over is no solution, but the search goes on. Otherwise the
    // callback decides.
    if (freeMask == 0) return unusedPieces != 0 || onSolution_(stack_);
    const int32_t anchor = std::countr_zero(freeMask);
    // `left &= left - 1` clears the lowest set bit, so 0b1100 becomes 0b1000 and the pieces are
    // tried in index order.
    for (uint32_t left = unusedPieces; left != 0; left &= left - 1) {
      const size_t piece = static_cast<size_t>(std::countr_zero(left));
      for (const Orientation& orientation : solver_.orientations_[piece]) {
        const uint64_t mask = orientation.maskAt[static_cast<size_t>(anchor)];
        // A zero mask means the piece would leave the board at this anchor; the second test
        // rejects slots already taken.
        if (mask == 0 || (mask & ~freeMask) != 0) continue;
        stack_.push_back({piece, orientation.size, solver_.board_.SlotAt(anchor)});
        const bool goOn = Run(freeMask & ~mask, unusedPieces & ~(uint32_t{1} << piece));
        stack_.pop_back();
        if (!goOn) return false;
      }
    }
    return true;
  }

 private:
  const Solver& solver_;
  OnSolution onSolution_;
  std::vector<Placement> stack_;
};

Solver::Solver(BoardShape board, const std::vector<IntVector2>& pieceSizes) : board_(board) {
  if (pieceSizes.size() > 32) throw std::invalid_argument("the solver takes at most 32 pieces");
  for (IntVector2 size : pieceSizes) {
    if (size.x < 1 || size.y < 1) throw std::invalid_argument("piece size " + size.ToString() + " is empty");
    std::vector<IntVector2> sizes{size};
    // A square piece gets one orientation; a second, identical one would count each way twice.
    if (size.x != size.y) sizes.push_back({size.y, size.x});
    std::vector<Orientation>& orientations = orientations_.emplace_back();
    for (IntVector2 placed : sizes) {
      Orientation& orientation = orientations.emplace_back();
      orientation.size = placed;
      for (int32_t bit = 0; bit < board_.SlotCount(); ++bit) {
        const IntVector2 anchor = board_.SlotAt(bit);
        if (board_.Contains(anchor, placed)) orientation.maskAt[static_cast<size_t>(bit)] = board_.BlockMask(anchor, placed);
      }
    }
    pieceArea_ += IntVector2::Area(size);
  }
}

uint32_t Solver::AllPieces() const {
  // Eight pieces give (1 << 8) - 1 = 255. Shifting a 32-bit value by 32 is undefined, so a full
  // set of 32 is handled apart.
  return orientations_.size() == 32 ? ~uint32_t{0} : (uint32_t{1} << orientations_.size()) - 1;
}

uint64_t Solver::Count(uint64_t freeMask, uint64_t limit) const {
  uint64_t count = 0;
  freeMask &= board_.FullMask();
  // The callback counts before it compares, so a limit of 0 would otherwise still return 1 for a
  // solvable mask.
  if (limit == 0 || std::popcount(freeMask) != pieceArea_) return 0;
  Search search(*this, [&](const std::vector<Placement>&) { return ++count < limit; });
  search.Run(freeMask, AllPieces());
  return count;
}

std::optional<std::vector<Placement>> Solver::FindOne(uint64_t freeMask) const {
  std::optional<std::vector<Placement>> found;
  freeMask &= board_.FullMask();
  if (std::popcount(freeMask) != pieceArea_) return found;
  // Copies the placements, since the search pops its stack while unwinding, and returns false to
  // stop at the first way.
  Search search(*this, [&](const std::vector<Placement>& placements) {
    found = placements;
    return false;
  });
  search.Run(freeMask, AllPieces());
  return found;
}

Solver::Stepper::Stepper(Solver solver, uint64_t freeMask) : solver_(std::move(solver)) {
  const auto& pieces = solver_.orientations_;
  for (size_t piece = 0; piece < pieces.size(); ++piece) {
    uint32_t twins = 0;
    for (size_t earlier = 0; earlier < piece; ++earlier) {
      // Compares the sizes as given. Three pieces of 1x2 get the twin masks 0, 0b01 and 0b11.
      if (pieces[earlier].size() == pieces[piece].size() && pieces[earlier].front().size == pieces[piece].front().size) {
        twins |= uint32_t{1} << earlier;
      }
    }
    twinsBefore_.push_back(twins);
  }
  freeMask &= solver_.board_.FullMask();
  if (std::popcount(freeMask) != solver_.pieceArea_) {
    // Nothing to fill and no pieces is already a cover. Pushing an empty mask would leave Advance
    // without a lowest free slot to use as anchor.
    verdict_ = Verdict::NoCover;
  } else if (freeMask == 0) {
    verdict_ = Verdict::Covered;
  } else {
    Push(freeMask, solver_.AllPieces());
  }
}

void Solver::Stepper::Push(uint64_t freeMask, uint32_t unusedPieces) {
  // A piece waits while an earlier one of its size is unused: twins swapping places are no new way.
  uint32_t candidates = 0;
  for (uint32_t left = unusedPieces; left != 0; left &= left - 1) {
    const size_t piece = static_cast<size_t>(std::countr_zero(left));
    // Tested against the unused pieces of this frame, so a twin becomes a candidate again once the
    // earlier ones are laid.
    if ((twinsBefore_[piece] & unusedPieces) == 0) candidates |= uint32_t{1} << piece;
  }
  stack_.push_back({freeMask, unusedPieces, candidates, 0});
}

// The search of Search::Run with its recursion kept on stack_, so it can stop anywhere and go on.
Solver::Stepper::Verdict Solver::Stepper::Advance(uint64_t placements) {
  while (verdict_ == Verdict::Searching && placements > 0) {
    if (stack_.empty()) {
      verdict_ = Verdict::NoCover;
      break;
    }
    Frame& frame = stack_.back();
    // All candidates for this frame's anchor have failed, so the search goes back to the frame
    // below, which resumes at its next orientation.
    if (frame.piecesLeft == 0) {
      stack_.pop_back();
      continue;
    }
    const size_t piece = static_cast<size_t>(std::countr_zero(frame.piecesLeft));
    const std::vector<Orientation>& orientations = solver_.orientations_[piece];
    if (frame.orientation == orientations.size()) {
      frame.piecesLeft &= frame.piecesLeft - 1;
      frame.orientation = 0;
      continue;
    }
    // Each orientation tried costs one, whether it fits or not; dropping a frame or moving to the
    // next piece costs nothing. When the budget runs out the verdict stays Searching, and the next
    // call continues from `stack_`.
    --placements;
    const int32_t anchor = std::countr_zero(frame.freeMask);
    // The orientation advances before the fit test, so neither a misfit nor a later return to this
    // frame tries it again.
    const uint64_t mask = orientations[frame.orientation++].maskAt[static_cast<size_t>(anchor)];
    if (mask == 0 || (mask & ~frame.freeMask) != 0) continue;
    const uint64_t freeMask = frame.freeMask & ~mask;
    if (freeMask == 0) {
      verdict_ = Verdict::Covered;
      break;
    }
    // `frame` refers into `stack_`, which Push grows, so it is not used after this call and is
    // fetched anew on the next pass.
    Push(freeMask, frame.unusedPieces & ~(uint32_t{1} << piece));
  }
  return verdict_;
}

}  // namespace rules
