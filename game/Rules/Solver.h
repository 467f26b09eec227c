// Exact cover of a set of slots by a fixed set of rectangular pieces, each used exactly once,
// in either orientation. Counts the ways or finds one.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "Rules/BoardShape.h"

namespace rules {

struct Placement {
  size_t piece = 0;  // index into the solver's pieces
  IntVector2 size;   // as placed: the piece's size or turned
  IntVector2 anchor;
};

class Solver {
 public:
  // Pieces are told apart by their index, so two pieces of one size swapping places count as two
  // ways. A square piece has one orientation.
  Solver(BoardShape board, const std::vector<IntVector2>& pieceSizes);

  // Ways to cover exactly the slots of `freeMask`; counting stops once it reaches `limit`.
  uint64_t Count(uint64_t freeMask, uint64_t limit = std::numeric_limits<uint64_t>::max()) const;
  // The first way found, in the order of the pieces given.
  std::optional<std::vector<Placement>> FindOne(uint64_t freeMask) const;

  // Whether any way covers a set of slots, found a slice at a time.
  class Stepper;

 private:
  struct Orientation {
    IntVector2 size;
    std::array<uint64_t, BoardShape::kMaxSlots> maskAt{};  // by anchor bit; 0 where it does not fit
  };
  class Search;

  uint32_t AllPieces() const;

  BoardShape board_;
  std::vector<std::vector<Orientation>> orientations_;  // per piece
  int32_t pieceArea_ = 0;
};

// Whether any way covers `freeMask`, found a few placements at a time so that a frame can
// take its share of the search and go on. Pieces of one size are tried in one order only,
// which keeps the search short without changing its answer. Holds its own copy of the solver.
class Solver::Stepper {
 public:
  enum class Verdict { Searching, Covered, NoCover };

  Stepper(Solver solver, uint64_t freeMask);
  // Tries at most `placements` more placements; returns the verdict so far.
  Verdict Advance(uint64_t placements);
  Verdict verdict() const { return verdict_; }

 private:
  struct Frame {
    uint64_t freeMask;
    uint32_t unusedPieces;
    uint32_t piecesLeft;  // those still to try on this frame's anchor
    size_t orientation;   // of the lowest of piecesLeft
  };
  void Push(uint64_t freeMask, uint32_t unusedPieces);

  Solver solver_;
  std::vector<uint32_t> twinsBefore_;  // per piece: the earlier pieces of its size
  std::vector<Frame> stack_;
  Verdict verdict_ = Verdict::Searching;
};

}  // namespace rules
