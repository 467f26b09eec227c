/*
 * Turns pointer events on a quarter of a slot into board actions. Entering and leaving update the
 * highlighted slot, the even-size shift and the colours. A press only remembers the block under
 * it; the lift follows at the release for a tap or at the drag's start for a drag, and both go
 * through LiftPressedBlock. The shift and the current sector live in the game context, so all
 * sectors share them.
 */
#include "Script/InventoryGrid/SlotSectorScript.h"

#include "Script/GameContext.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"

IntVector2& SlotSectorScript::posOffset() { return CurrentGame().posOffset; }
engine::Ref<SlotSectorScript>& SlotSectorScript::sectorScript() { return CurrentGame().sectorScript; }

namespace {
constexpr int32_t kUpperLeft = 1;
constexpr int32_t kUpperRight = 2;
constexpr int32_t kLowerLeft = 3;
constexpr int32_t kLowerRight = 4;
}  // namespace


void SlotSectorScript::Start() {
  // sector -> slot -> board panel
  const engine::GameObject& slot = Require(gameObject().parent(), "the slot of sector '" + gameObject().name + "'");
  const engine::GameObject& panel = Require(slot.parent(), "the board panel of slot '" + slot.name + "'");
  invenGridManager = RequireComponent<InvenGridManager>(panel);
  parentSlotScript = RequireComponent<SlotScript>(slotParent.Require());
}

void SlotSectorScript::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(slotParent);
  visit(invenGridManager);
  visit(parentSlotScript);
  visit(pressedBlock_);
}

// Each axis is set only when its size is even and not zero. A 2 by 3 block over quarter 2 gets x =
// -1, while y keeps its value, which is 0 after OnPointerExit has reset it.
void SlotSectorScript::PosOffset() {
  const IntVector2 size = ItemScript::selectedItemSize();
  const bool knownQuarter = QuadNum >= kUpperLeft && QuadNum <= kLowerRight;
  if (!knownQuarter) return;
  // A shift of -1 moves the block one slot right or up: even sizes extend toward the pointer.
  if (size.x != 0 && size.x % 2 == 0) posOffset().x = (QuadNum == kUpperLeft || QuadNum == kLowerLeft) ? 0 : -1;
  if (size.y != 0 && size.y % 2 == 0) posOffset().y = (QuadNum == kUpperLeft || QuadNum == kUpperRight) ? -1 : 0;
}

void SlotSectorScript::OnPointerEnter(engine::PointerEventData&) {
  sectorScript() = this;
  InvenGridManager& board = invenGridManager.Require();
  board.highlightedSlot = slotParent;
  // The shift is worked out before the board is repainted and the held block placed, so both run
  // with this quarter's value.
  PosOffset();
  if (ItemScript::selectedItem()) {
    board.RefrechColor(true);
    ItemScript::PlaceHeldBlock();
    return;
  }
  PaintStoredBlock(SlotColorHighlights::Blue);
}

void SlotSectorScript::OnPointerExit(engine::PointerEventData&) {
  InvenGridManager& board = invenGridManager.Require();
  // If another slot has already become the highlighted one, the shared sector belongs to it and
  // must not be cleared here.
  if (board.highlightedSlot == slotParent) sectorScript() = nullptr;
  const bool holding = static_cast<bool>(ItemScript::selectedItem());
  if (holding) board.RefrechColor(false);
  // Reset only after RefrechColor(false), which thus runs with the shift that applied while the
  // pointer was inside; the held block is then placed without it.
  posOffset() = IntVector2::Zero();
  if (holding) ItemScript::PlaceHeldBlock();
  if (!holding) PaintStoredBlock(SlotColorHighlights::Blue2);
}

void SlotSectorScript::OnPointerDown(engine::PointerEventData&) {
  pressedBlock_ = nullptr;
  InvenGridManager& board = invenGridManager.Require();
  const SlotScript& slot = parentSlotScript.Require();
  // With a block in hand this press is its drop, which the board handles at the release.
  if (board.moves->Holding() || !slot.isOccupied || !slot.storedItemObject) return;
  // Nothing is lifted yet, since the press may still become a tap or a drag.
  if (board.CanLift(*slot.storedItemObject)) pressedBlock_ = slot.storedItemObject;
}

void SlotSectorScript::OnPointerUp(engine::PointerEventData& eventData) {
  // After a drag the block was already lifted at its start, so this release only forgets the
  // press.
  if (!eventData.dragging) LiftPressedBlock(false);
  pressedBlock_ = nullptr;
}

void SlotSectorScript::OnBeginDrag(engine::PointerEventData&) { LiftPressedBlock(true); }

void SlotSectorScript::OnDrag(engine::PointerEventData&) {}

void SlotSectorScript::OnEndDrag(engine::PointerEventData&) {
  InvenGridManager& board = invenGridManager.Require();
  // A block held by a tap stays in hand when a drag ends; only one lifted by a drag is dropped
  // here.
  if (board.moves->Holding() && board.moves->hold() == BlockMoves::Hold::Drag) board.SaveItemToGrid();
}

void SlotSectorScript::LiftPressedBlock(bool byDrag) {
  // The press is used up before any check, so it can lift a block once at most.
  const engine::Ref<engine::GameObject> block = pressedBlock_;
  pressedBlock_ = nullptr;
  InvenGridManager& board = invenGridManager.Require();
  // Still where it was pressed: nothing moved it in between.
  if (!block || board.moves->Holding() || !(parentSlotScript->storedItemObject == block)) return;
  const SlotScript& slot = parentSlotScript.Require();
  // Painted before the lift, while this slot is known to hold the block and its anchor.
  board.ColorChangeLoop(SlotColorHighlights::Gray, ItemScript::RecordOf(*block)->Size, slot.storedItemStartPos);
  board.moves->Lift(*block, byDrag ? BlockMoves::Hold::Drag : BlockMoves::Hold::Tap);
  board.RetestUnderPointer();
}

void SlotSectorScript::PaintStoredBlock(Color32 color) {
  SlotScript& slot = parentSlotScript.Require();
  if (!slot.storedItemObject) return;
  const IntVector2 recordSize = ItemScript::RecordOf(*slot.storedItemObject)->Size;
  // The slot's copy of the size follows the record's, so the painted area matches the block's
  // current size.
  if (slot.storedItemSize != recordSize) slot.storedItemSize = recordSize;
  invenGridManager->ColorChangeLoop(color, slot.storedItemSize, slot.storedItemStartPos);
}
