// Where every block of a level is: on the board, in the item list or in the hand. Plain data, so
// the game, its history and the tests can take, compare and check these books without a scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Script/Misc/IntVector2.h"

namespace rules {

// One block of a level, the same through every move. The game numbers its records with these.
using BlockKey = uint32_t;

// A block in the list or the hand, and its kind (the catalogue ID players see).
struct ListedBlock {
  BlockKey block = 0;
  int32_t kind = 0;
  friend bool operator==(const ListedBlock&, const ListedBlock&) = default;
};

// A block lying on the board: its lower left slot and its size in slots.
struct LaidBlock {
  BlockKey block = 0;
  int32_t kind = 0;
  IntVector2 anchor;
  IntVector2 size;
  friend bool operator==(const LaidBlock&, const LaidBlock&) = default;
};

struct Holdings {
  std::vector<LaidBlock> board;   // ordered by anchor row, then column (see Normalize)
  std::vector<ListedBlock> list;  // in list order
  std::optional<ListedBlock> hand;

  // Orders the board so that two takes of the same board compare equal.
  void Normalize();
  friend bool operator==(const Holdings&, const Holdings&) = default;
};

// The same kinds in the same places, sizes and hand, whichever records they are: what a player
// sees. Two blocks of one kind trading places, or a level's blocks read afresh, look alike.
bool LookAlike(const Holdings& a, const Holdings& b);

// What is wrong with `holdings` on a board of `columns` × `rows` slots: a block in two places
// (or twice in one), a block outside the board or of no size, two blocks on one slot. Empty when
// the books are sound.
std::vector<std::string> HoldingsFaults(const Holdings& holdings, int32_t columns, int32_t rows);

}  // namespace rules
