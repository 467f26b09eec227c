// Tips and auto steps: more blocks of the level's solution laid out for the player.
#include <optional>
#include <string>

#include "Rules/LevelRules.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {

// Auto steps lay rows up to this index of the level file.
constexpr int32_t kLastStepIndex = 10;
// The rows a tip adds come after the three a level starts with.
constexpr int32_t kFirstTipRow = 3;

}  // namespace

bool InvenGridManager::CanGiveTip() const {
  if (_nCurrentTip >= rules::kMaxTips) {
    engine::Log::Info("结束提示！！！");
    return false;
  }
  const int32_t tip = _nCurrentTip + 1;
  const std::string refusal = "Tip " + std::to_string(tip) + " of level " +
                              std::to_string(RequireGameManager()._nCurrentLevel) + " places nothing: ";
  // The tip lays every row up to its own again, so each of them must still fit.
  for (int32_t row = kFirstTipRow; row < kFirstTipRow + tip; ++row) {
    if (static_cast<size_t>(row) >= _itemList.size()) {
      engine::Log::Warning(refusal + "the level file has no block " + std::to_string(row + 1));
      return false;
    }
    const ItemClass& record = *_itemList[static_cast<size_t>(row)];
    if (std::optional<std::string> problem = OutsideGrid({record._nSaveX, record._nSaveY}, record.Size)) {
      engine::Log::Warning(refusal + "its " + *problem);
      return false;
    }
  }
  return true;
}

void InvenGridManager::NextTip() {
  if (!CanGiveTip()) return;
  // Counted once its blocks lie on the board: a level file that fails on the way counts nothing.
  const int32_t tip = _nCurrentTip + 1;
  Replay();
  ItemListManager& list = listManager.Require();
  for (int32_t i = 1; i <= tip; ++i) {
    const ItemClass& placed = PlaceSolutionBlock(i + kFirstTipRow - 1, "Tip = " + std::to_string(tip));
    const engine::Ref<engine::GameObject> button = DetachListButton(placed.GlobalID);
    if (!button) continue;
    selectedButton = button;
    list.RevomeItemFromList(RequireComponent<ItemButtonScript>(*button).item);
    list.sortManager->SortAndFilterList();
    engine::Destroy(button.Get());
    selectedButton = nullptr;
  }
  _nCurrentTip = tip;
  if (CheckWin()) {
    RequireGameManager().OpenNextLevelUI();
    _nStep = 0;
    _nCurrentTip = 0;
  }
}

void InvenGridManager::NextStep() {
  if (_nStep > kLastStepIndex) {
    engine::Log::Info("当前关卡完成所有步骤！！！");
    return;
  }
  const ItemClass& placed = PlaceSolutionBlock(_nStep, std::to_string(_nStep));
  // Only the button goes: its record stays in the list, which is not sorted again.
  if (const engine::Ref<engine::GameObject> button = DetachListButton(placed.GlobalID)) engine::Destroy(button.Get());
  ++_nStep;
}

const ItemClass& InvenGridManager::PlaceSolutionBlock(int32_t index, std::string_view logLine) {
  const ItemRef& record = _itemList.at(static_cast<size_t>(index));
  engine::GameObject& block = TakeBlockFor(record);
  engine::Log::Info(logLine);
  totalOffset = IntVector2(record->_nSaveX, record->_nSaveY);
  StoreThroughHand(block);
  engine::Log::Info(std::to_string(record->GlobalID));
  return *record;
}

engine::Ref<engine::GameObject> InvenGridManager::DetachListButton(int32_t globalID) {
  auto& buttons = listManager->currentButtonList;
  for (auto it = buttons.begin(); it != buttons.end(); ++it) {
    const ItemButtonScript& button = RequireComponent<ItemButtonScript>(it->Require());
    if (Require(button.item.get(), "the record of an item button").GlobalID != globalID) continue;
    engine::Ref<engine::GameObject> found = *it;
    buttons.erase(it);
    return found;
  }
  return nullptr;
}
