// Where to release a held block so that the board puts it where the test wants it.
//
// The board anchors a dropped block at slot − size / 2 − shift, the shift coming from the
// quarter of the slot under the pointer (quarters 1 upper left, 2 upper right, 3 lower left,
// 4 lower right): −1 in x on even widths in quarters 2 and 4, −1 in y on even heights in
// quarters 1 and 2, 0 otherwise.
#pragma once

#include <optional>

#include "BoardCells.h"
#include "ScreenRect.h"

namespace acceptance {

struct Drop {
  Cell slot;        // the slot under the pointer at release
  int quarter = 4;  // the quarter of that slot under the pointer
  Cell anchor;      // where the block's lower left slot lands
};

// The first place, row by row from the lower left, where a block of `size` lies wholly on free
// slots, released in `quarter`.
std::optional<Drop> PlanDropOnFreeSlots(const BoardPicture& board, Cell size, int quarter);

// A release over the rightmost column, in quarter 4, of a block wider than one slot: the block
// reaches past the board's right edge while its rows stay on the board and the part that is on
// the board covers only free slots, so nothing but the edge refuses it.
std::optional<Drop> PlanDropAcrossRightEdge(const BoardPicture& board, Cell size);

// The middle of `quarter` of a slot's rect.
ScreenPoint QuarterCentre(const ScreenRect& slot, int quarter);

}  // namespace acceptance
