// The level editor mode: its switch and its own click handling (store, swap, pick up, with no
// win test). Saving the board as a level file is InvenGridManagerSave.cpp's.
#include <cstdint>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace {

// Slot test results.
constexpr int32_t kFree = 0;
constexpr int32_t kOneBlockUnder = 1;

// A click with a block in hand: store it on free slots, or swap it with the one block under it.
void DropHeldBlock(InvenGridManager& board) {
  engine::GameObject& held = *ItemScript::selectedItem;
  if (board.checkState == kOneBlockUnder) {
    engine::GameObject& lifted = board.SwapItem(held).Require();
    ItemScript::SetSelectedItem(lifted);
    SlotSectorScript::sectorScript->PosOffset();  // the new block's own even-size shift
    board.ColorChangeLoop(SlotColorHighlights::Gray, board.otherItemSize, board.otherItemPos);
    board.RefrechColor(true);
    board.RemoveSelectedButton();
  } else if (board.checkState == kFree) {
    board.StoreItem(held, false);
    board.ColorChangeLoop(SlotColorHighlights::Blue, ItemScript::selectedItemSize, board.totalOffset);
    ItemScript::ResetSelectedItem();
    board.RemoveSelectedButton();
  }
  // Refused areas (Red) leave the block in hand.
}

// A click with an empty hand on a stored block: lift it into the hand.
void PickUpBlock(InvenGridManager& board) {
  const SlotScript& slot = RequireComponent<SlotScript>(*board.highlightedSlot);
  board.ColorChangeLoop(SlotColorHighlights::Gray, slot.storedItemSize, slot.storedItemStartPos);
  ItemScript::SetSelectedItem(board.GetItem(board.highlightedSlot).Require());
  SlotSectorScript::sectorScript->PosOffset();
  board.RefrechColor(true);
}

}  // namespace

void InvenGridManager::OnTogEditorChanged(bool isOn) {
  _bIsEditorMode = isOn;
  engine::Log::Info(isOn ? "True" : "False");
}

void InvenGridManager::OldLogicButtonUp() {
  if (!engine::Input::GetMouseButtonUp(0)) return;
  // Only a click on the board itself edits it. The highlighted slot outlives the pointer's stay
  // on the board, and acting on it would make every click on the designer's own buttons (save,
  // create, trash, the editor switch) lift or drop a block at the last slot hovered.
  if (!SlotSectorScript::sectorScript || !highlightedSlot) return;
  if (ItemScript::selectedItem) {
    if (!isOverEdge) DropHeldBlock(*this);
  } else if (RequireComponent<SlotScript>(*highlightedSlot).isOccupied) {
    PickUpBlock(*this);
  }
}
