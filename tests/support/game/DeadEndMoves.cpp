/*
 * Blocks are stored and undone through the board's own moves, with no pointer input. The resulting
 * position is reduced to a mask of free slots and a list of sizes, which the solver judges. All of
 * it acts on the one board that ItemButtonScript currently refers to, so a scene must be running.
 */
#include "support/game/DeadEndMoves.h"

#include <stdexcept>

#include "Rules/Solver.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"

namespace testsupport {
namespace {

InvenGridManager& Board() { return ItemButtonScript::invenManager().Require(); }

}  // namespace

bool StoreFromList(int32_t kind, IntVector2 anchor) {
  InvenGridManager& board = Board();
  for (const auto& object : board.listManager->currentButtonList) {
    ItemButtonScript& button = *object->GetComponent<ItemButtonScript>();
    if (button.item->GlobalID != kind) continue;
    const IntVector2 size = button.item->Size;
    // The block is taken out first and put back if the area is not free. Both paths return, so the
    // loop never continues over a list that a move may have changed.
    board.moves->TakeFromList(button, BlockMoves::Hold::Tap);
    if (board.AreaIsFree(anchor, size)) {
      board.moves->Store(anchor);
      return true;
    }
    board.moves->ReturnToList();
    return false;
  }
  throw std::logic_error("no block of kind " + std::to_string(kind) + " in the list");
}

uint64_t FreeSlots() {
  uint64_t free = 0;
  for (int32_t y = 0; y < 8; ++y) {
    for (int32_t x = 0; x < 8; ++x) {
      // Slot (3, 2) is bit 2 * 8 + 3 = 19; the 64 slots of an 8 × 8 board exactly fill the mask.
      if (Board().AreaIsFree({x, y}, {1, 1})) free |= uint64_t{1} << (y * 8 + x);
    }
  }
  return free;
}

std::vector<IntVector2> ListedSizes() {
  std::vector<IntVector2> sizes;
  for (const ItemRef& record : *Board().listManager->currentItemList) sizes.push_back(record->Size);
  return sizes;
}

bool CanStillBeFilled() { return rules::Solver(rules::BoardShape({8, 8}), ListedSizes()).Count(FreeSlots(), 1) == 1; }

void StoreDominoIntoADeadEnd() {
  constexpr int32_t kDomino = 3;
  for (int32_t y = 0; y < 8; ++y) {
    for (int32_t x = 0; x < 8; ++x) {
      // A place that does not fit leaves the Domino in the list, ready for the next try.
      if (!StoreFromList(kDomino, {x, y})) continue;
      if (!CanStillBeFilled()) return;
      // Undo takes back a placement that can still be completed; the one that cannot stays on the
      // board.
      Board().moves->Undo();
    }
  }
  throw std::logic_error("no place of the Domino ends the level");
}

}  // namespace testsupport
