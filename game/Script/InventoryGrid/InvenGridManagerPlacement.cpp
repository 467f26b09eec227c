// Placement under the pointer: where the held block would land, whether it fits, the colours
// that show it, and what a release does with it.
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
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
  if (_bIsEditorMode) {
    OldLogicButtonUp();
    return;
  }
  if (engine::Application::isMobilePlatform()) {
    if (engine::Input::touchCount() == 0 || engine::Input::GetTouch(0).phase != engine::TouchPhase::Ended) return;
  } else if (!engine::Input::GetMouseButtonUp(0)) {
    return;
  }
  SaveItemToGrid();
  highlightedSlot = nullptr;
  // The area test was for the block just released. Hovering the board with an empty hand sets a
  // highlighted slot but tests nothing, so a later block let go off the board must not be stored
  // on that old area, which may be covered by now.
  checkState = kAreaRefused;
}

void InvenGridManager::CheckArea(IntVector2 itemSize) {
  if (!highlightedSlot) {
    isOverEdge = true;
    engine::Log::Error("CheckArea !!!");
    return;
  }
  const IntVector2 half(itemSize.x / 2, itemSize.y / 2);
  const IntVector2 start = RequireComponent<SlotScript>(*highlightedSlot).gridPos - half - SlotSectorScript::posOffset;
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
    CheckArea(ItemScript::selectedItemSize);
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

void InvenGridManager::SaveItemToGrid() {
  if (!ItemScript::selectedItem) return;  // a second call in the same frame finds the hand empty
  engine::GameObject& held = *ItemScript::selectedItem;

  if (highlightedSlot && !isOverEdge) {
    if (checkState == kAreaFree) {
      StoreItem(held, false);
      ColorChangeLoop(SlotColorHighlights::Blue, ItemScript::selectedItemSize, totalOffset);
      ItemScript::ResetSelectedItem();
      RemoveSelectedButton();
      if (CheckWin()) {
        GameManager& game = RequireGameManager();
        if (game._nCurrentLevel == kTutorialLevel) {
          game._GuideUI->GuideStep3();
        } else {
          game.OpenNextLevelUI();
        }
      }
      engine::Log::Info(StateLogLine(checkState));
      return;
    }
    // Refused. A block picked up from the board stays in hand.
    RefrechColor(false);
    if (!selectedButton) return;
    ReleaseSelectedButton();
    itemEquipPool->ReturnObject(held);
    ItemScript::ResetSelectedItem();
    engine::Log::Info(StateLogLine(checkState));
    return;
  }

  // Released across the edge, or before any slot was entered: given back. A block that came
  // from the board goes back into the list in both cases, so it never vanishes from board and
  // list alike.
  const ItemRef record = ItemScript::RecordOf(held);
  itemEquipPool->ReturnObject(held);
  RefrechColor(false);
  if (selectedButton) {
    ReleaseSelectedButton();
  } else {
    listManager->sortManager->AddItemToList(record);
  }
  ItemScript::ResetSelectedItem();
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

engine::Ref<engine::GameObject> InvenGridManager::SwapItem(engine::GameObject& item) {
  // Lifting first frees the candidate's slots before the new block is written over part of them.
  engine::Ref<engine::GameObject> lifted = GetItem(slotGrid.at(otherItemPos.x, otherItemPos.y));
  StoreItem(item, false);
  return lifted;
}

void InvenGridManager::RemoveSelectedButton() {
  if (!selectedButton) return;
  ItemListManager& list = listManager.Require();
  list.RevomeItemFromList(RequireComponent<ItemButtonScript>(*selectedButton).item);
  list.RemoveButton(*selectedButton);
  list.sortManager->SortAndFilterList();
  selectedButton = nullptr;
}

void InvenGridManager::LiftStoredBlock(engine::GameObject& block) {
  for (int32_t x = 0; x < slotGrid.columns(); ++x) {
    for (int32_t y = 0; y < slotGrid.rows(); ++y) {
      const engine::Ref<engine::GameObject>& slot = slotGrid.at(x, y);
      if (SlotAt({x, y}).storedItemObject == &block) {
        GetItem(slot);
        return;
      }
    }
  }
}

void InvenGridManager::ReleaseSelectedButton() {
  RequireComponent<engine::CanvasGroup>(*selectedButton).SetAlpha(1);
  selectedButton = nullptr;
}
