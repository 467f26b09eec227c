// Moves of the live game's blocks straight through the board's moves, for tests that need
// positions rather than gestures: a list block stored at a slot, and the position as the rules
// see it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Script/Misc/IntVector2.h"

namespace testsupport {

// The list's block of `kind` stored with its lower left slot at `anchor`, as it lies in the
// list; false (and the block back in the list) when it does not fit there.
bool StoreFromList(int32_t kind, IntVector2 anchor);
// The board's free slots as a mask (bit y * 8 + x) and the sizes of the list's blocks.
uint64_t FreeSlots();
std::vector<IntVector2> ListedSizes();
// Whether the blocks left can fill the free slots, by the solver.
bool CanStillBeFilled();
// Level 2's first move into a dead end: the Domino where no way goes on from.
void StoreDominoIntoADeadEnd();

}  // namespace testsupport
