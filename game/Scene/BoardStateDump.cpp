/*
 * Builds JSON snapshots of the board and the held block straight from live objects, keeping no
 * state of its own. Blocks come from the children of the board's dropParent and slots from its
 * slotGrid, so the two lists are independent views of the same board. RegisterBoardStateDump hands
 * both functions to the state dump as callbacks, which read the state anew on each call.
 */
#include "Scene/BoardStateDump.h"

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "engine/StateDump.h"

namespace {

nlohmann::json Pair(IntVector2 v) { return nlohmann::json::array({v.x, v.y}); }

nlohmann::json ScreenRect(const engine::Rect& r) { return nlohmann::json::array({r.x, r.y, r.width, r.height}); }

}  // namespace

nlohmann::json DumpBoard(const InvenGridManager& board) {
  nlohmann::json blocks = nlohmann::json::array();
  const engine::GameObject& drop = board.dropParent.Require();
  for (int i = 0; i < drop.childCount(); ++i) {
    // The record is dereferenced unchecked, so each child of dropParent must be a block that has
    // one.
    const ItemClass& record = *ItemScript::RecordOf(*drop.GetChild(i));
    blocks.push_back({{"id", record.GlobalID},
                      {"size", Pair(record.Size)},
                      {"anchor", Pair(IntVector2(record._nSaveX, record._nSaveY))}});
  }
  nlohmann::json slots = nlohmann::json::array();
  // Rows are the outer loop, so slots are listed row by row: on a grid 3 columns wide, slot (1, 2)
  // is entry 2 * 3 + 1 = 7, counted from 0.
  for (int32_t y = 0; y < board.slotGrid.rows(); ++y) {
    for (int32_t x = 0; x < board.slotGrid.columns(); ++x) {
      const engine::GameObject& slot = board.slotGrid.at(x, y).Require();
      const SlotScript& state = RequireComponent<SlotScript>(slot);
      // Stays null for a slot that names no block. It is filled independently of `occupied`, so a
      // dump can show the two disagreeing.
      nlohmann::json occupant = nullptr;  // catalogue ID of the block the slot names
      if (state.storedItemObject) occupant = ItemScript::RecordOf(*state.storedItemObject)->GlobalID;
      slots.push_back({{"pos", Pair(IntVector2(x, y))},
                       {"rect", ScreenRect(slot.transform().worldRect())},
                       {"occupied", state.isOccupied},
                       {"occupant", occupant}});
    }
  }
  return {{"size", Pair(board.gridSize)}, {"blocks", blocks}, {"slots", slots}};
}

nlohmann::json DumpHand() {
  if (!ItemScript::selectedItem()) return nullptr;
  // The record gives the kind, but the size comes from the selection's own selectedItemSize, not
  // from record.Size as for stored blocks.
  const ItemClass& record = *ItemScript::RecordOf(*ItemScript::selectedItem());
  return {{"id", record.GlobalID}, {"size", Pair(ItemScript::selectedItemSize())}};
}

void RegisterBoardStateDump(InvenGridManager& board) {
  // The callback outlives this call, so it captures a Ref by value; a plain reference would dangle
  // once the board is destroyed.
  engine::Ref<InvenGridManager> boardRef = board;
  engine::StateDump::Register("board", [boardRef] { return DumpBoard(boardRef.Require()); });
  engine::StateDump::Register("hand", DumpHand);
}
