// Placement under the pointer: where the held block would land, whether it fits, the colours
// that show it, and what a release does with it.
#include "Rules/TipsTaken.h"
#include "Script/Feel/FeelPlayer.h"
#include "Script/GameFlow.h"
#include "Rules/LevelRules.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/Holdings/PointerGestures.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "Script/UI/GuideUI.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ui/CanvasGroup.h"

namespace {

std::string StateLogLine(int32_t state) { return "状态 = " + std::to_string(state); }

// One axis of the area a block covers: `length` slots from `start`, clipped to a board
// `boardLength` slots long.
struct AxisSpan {
  int32_t start, length;
  bool overEdge;
};

AxisSpan ClipToBoard(int32_t start, int32_t length, int32_t boardLength) {
  AxisSpan span{start, length, false};
  if (start + length > boardLength) {
    span.length = boardLength - start;
    span.overEdge = true;
  }
  // Past both ends, the length from the near end is the one kept.
  if (start < 0) {
    span.start = 0;
    span.length = start + length;
    span.overEdge = true;
  }
  return span;
}

}  // namespace

void InvenGridManager::Update() {
  BlockMoves& hand = moves.Require();
  if (!hand.Holding()) {
    dropPressDown_ = false;
    aimedAnchor.reset();
    return;
  }
  const bool cancelled = PointerGestures::SecondPress() || engine::Input::GetKeyDown("Escape") ||
                         engine::Input::Current().focusLost || engine::Application::QuitRequested();
  if (cancelled) {
    hand.PutHeldBlockBack();
    dropPressDown_ = false;
    return;
  }
  if (hand.hold() == BlockMoves::Hold::Drag) {
    // A drag ends with its own end-drag callback; one whose object left the scene before the
    // release never hears it, and is dropped a frame later.
    if (!PointerGestures::PrimaryHeld() && !PointerGestures::PrimaryReleased()) SaveItemToGrid();
    return;
  }
  // Held after a tap: the next press and release drops it, unless it lies on a control, whose
  // own action puts the block back first.
  if (PointerGestures::PrimaryPressed()) dropPressDown_ = true;
  if (!dropPressDown_ || !PointerGestures::PrimaryReleased()) return;
  dropPressDown_ = false;
  if (!PointerGestures::PressIsOnControl()) SaveItemToGrid();
}

void InvenGridManager::CheckArea(IntVector2 itemSize) {
  if (!highlightedSlot && !aimedAnchor) {
    isOverEdge = true;
    engine::Log::Error("CheckArea !!!");
    return;
  }
  const IntVector2 half(itemSize.x / 2, itemSize.y / 2);
  const IntVector2 start = aimedAnchor ? *aimedAnchor
                                       : RequireComponent<SlotScript>(*highlightedSlot).gridPos - half -
                                             SlotSectorScript::posOffset();
  const AxisSpan x = ClipToBoard(start.x, itemSize.x, gridSize.x);
  const AxisSpan y = ClipToBoard(start.y, itemSize.y, gridSize.y);
  totalOffset = start;
  checkStartPos = IntVector2(x.start, y.start);
  checkSize = IntVector2(x.length, y.length);
  isOverEdge = x.overEdge || y.overEdge;
}

int32_t InvenGridManager::SlotCheck(IntVector2 itemSize) {
  if (isOverEdge) return kAreaRefused;
  engine::Ref<engine::GameObject> found;
  for (int32_t j = 0; j < itemSize.y; ++j) {
    for (int32_t i = 0; i < itemSize.x; ++i) {
      const SlotScript& slot = SlotAt(checkStartPos + IntVector2(i, j));
      if (!slot.isOccupied) {
        // A free slot that still names a block means the board's records disagree: refuse.
        if (slot.storedItemObject) return kAreaRefused;
        continue;
      }
      if (!found) {
        found = slot.storedItemObject;
        otherItemPos = slot.storedItemStartPos;
        otherItemSize = ItemScript::RecordOf(*found)->Size;
      }
      if (slot.storedItemObject != found) return kAreaRefused;
    }
  }
  return found ? kAreaOverOneBlock : kAreaFree;
}

void InvenGridManager::RefrechColor(bool enter) {
  if (enter) {
    CheckArea(ItemScript::selectedItemSize());
    checkState = SlotCheck(checkSize);
    if (checkState == kAreaRefused) {
      ColorChangeLoop(SlotColorHighlights::Red, checkSize, checkStartPos);
    } else if (checkState == kAreaOverOneBlock) {
      ColorChangeLoop(SlotColorHighlights::Yellow, otherItemSize, otherItemPos);
      ColorChangeLoop(SlotColorHighlights::Green, checkSize, checkStartPos);
    } else if (checkState == kAreaFree) {
      ColorChangeLoop(SlotColorHighlights::Green, checkSize, checkStartPos);
    }
    return;
  }
  isOverEdge = false;
  ColorChangeLoop2(checkSize, checkStartPos);
  if (checkState == kAreaOverOneBlock) ColorChangeLoop(SlotColorHighlights::Blue2, otherItemSize, otherItemPos);
}

void InvenGridManager::ColorChangeLoop(Color32 color, IntVector2 size, IntVector2 startPos) {
  for (int32_t j = 0; j < size.y; ++j) {
    for (int32_t i = 0; i < size.x; ++i) PaintSlot(startPos + IntVector2(i, j), color);
  }
}

void InvenGridManager::ColorChangeLoop2(IntVector2 size, IntVector2 startPos) {
  for (int32_t j = 0; j < size.y; ++j) {
    for (int32_t i = 0; i < size.x; ++i) {
      const IntVector2 pos = startPos + IntVector2(i, j);
      PaintSlot(pos, SlotAt(pos).isOccupied ? SlotColorHighlights::Blue2 : SlotColorHighlights::Gray);
    }
  }
}

bool InvenGridManager::CompleteLevelIfFull() {
  // The editor lays levels out; only play is won.
  if (_bIsEditorMode || !CheckWin()) return false;
  PlayFeel(FeelEvent::LevelComplete);
  GameFlow& game = RequireGameManager();
  if (game._GuideUI) {
    game._GuideUI->GuideStep3();
  } else {
    game.LevelSolved();
  }
  return true;
}

void InvenGridManager::UndoMove() {
  if (const rules::Action* undone = moves->Undo()) _nCurrentTip = rules::TipsAfterUndo(_nCurrentTip, *undone);
  CompleteLevelIfFull();
}

void InvenGridManager::RedoMove() {
  if (const rules::Action* redone = moves->Redo()) _nCurrentTip = rules::TipsAfterRedo(_nCurrentTip, *redone);
  CompleteLevelIfFull();
}

void InvenGridManager::SaveItemToGrid() {
  BlockMoves& hand = moves.Require();
  if (!hand.Holding()) return;  // a second call in the same frame finds the hand empty
  // Only a slot under the pointer (or the aim) now counts: an area tested on an earlier hover
  // never stores.
  if (!aimedAnchor && (!SlotSectorScript::sectorScript() || !highlightedSlot)) {
    if (SlotSectorScript::sectorScript() && !_bIsEditorMode) PlayFeel(FeelEvent::NoFit);  // dropped on the board
    RefrechColor(false);
    hand.ReturnToList();
    return;
  }
  RefrechColor(false);
  RefrechColor(true);
  const IntVector2 heldSize = ItemScript::selectedItemSize();
  if (!isOverEdge && checkState == kAreaFree) {
    hand.Store(totalOffset);
    ColorChangeLoop(SlotColorHighlights::Blue, heldSize, totalOffset);
    if (!CompleteLevelIfFull()) PlayFeel(FeelEvent::Place);
    engine::Log::Info(StateLogLine(checkState));
    return;
  }
  if (_bIsEditorMode) {
    if (!isOverEdge && checkState == kAreaOverOneBlock) {
      const IntVector2 formerPos = otherItemPos, formerSize = otherItemSize;
      hand.Swap(totalOffset, SlotAt(otherItemPos).storedItemObject.Require());
      ColorChangeLoop(SlotColorHighlights::Gray, formerSize, formerPos);
      RetestUnderPointer();
    } else {
      hand.HoldUntilNextPress();  // a refused area leaves the block in hand for another try
    }
    return;
  }
  PlayFeel(FeelEvent::NoFit);
  hand.PutHeldBlockBack();
  engine::Log::Info(StateLogLine(checkState));
}

engine::Ref<engine::GameObject> InvenGridManager::GetItem(const engine::Ref<engine::GameObject>& slotObject) {
  if (!slotObject) return nullptr;
  const SlotScript& slot = RequireComponent<SlotScript>(*slotObject);
  const engine::Ref<engine::GameObject> block = slot.storedItemObject;
  const IntVector2 start = slot.storedItemStartPos;
  const IntVector2 size = ItemScript::RecordOf(block.Require())->Size;
  for (int32_t j = 0; j < size.y; ++j) {
    for (int32_t i = 0; i < size.x; ++i) SlotAt(start + IntVector2(i, j)).MakeFree();
  }
  block->transform().SetPivot({0.5f, 0.5f});
  RequireComponent<engine::CanvasGroup>(*block).SetAlpha(0.5f);
  const engine::Vector2 pointer = engine::Input::mousePosition();
  block->transform().SetPosition({pointer.x, pointer.y, 0});
  return block;
}

void InvenGridManager::RetestUnderPointer() {
  if (!SlotSectorScript::sectorScript() || !highlightedSlot || !ItemScript::selectedItem()) return;
  // The new block's own shift, as entering the quarter afresh would give it: an odd side left
  // shifted by the block held before would not be centred on the slot.
  SlotSectorScript::posOffset() = IntVector2::Zero();
  SlotSectorScript::sectorScript()->PosOffset();
  RefrechColor(true);
  ItemScript::PlaceHeldBlock();
}

bool InvenGridManager::CanLift(const engine::GameObject& block) const {
  return _bIsEditorMode || !moves->IsStartBlock(ItemScript::RecordOf(block));
}

std::optional<engine::Vector3> InvenGridManager::HeldAreaCorner() const {
  if (!ItemScript::selectedItem()) return std::nullopt;
  if (!aimedAnchor && (!SlotSectorScript::sectorScript() || !highlightedSlot)) return std::nullopt;
  const IntVector2 size = ItemScript::selectedItemSize();
  const IntVector2 start = aimedAnchor ? *aimedAnchor
                                       : RequireComponent<SlotScript>(*highlightedSlot).gridPos -
                                             IntVector2(size.x / 2, size.y / 2) - SlotSectorScript::posOffset();
  // Measured from slot (0, 0), so an area reaching past the edge is drawn where it would lie.
  const engine::RectTransform& origin = slotGrid.at(0, 0).Require().transform();
  const float step = origin.worldRect().width;
  const engine::Vector3 corner = origin.position();
  return engine::Vector3(corner.x + step * start.x, corner.y + step * start.y, corner.z);
}
