#include "Script/ItemList/ItemListManager.h"

#include <algorithm>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Ui/CanvasGroup.h"

namespace {

// Level 1's list leaves out its first seven records: the tutorial offers one block.
constexpr size_t kTutorialSkippedRecords = 7;
constexpr int kSecondaryButton = 1;

}  // namespace

void ItemListManager::Start() {
  contentPanel = &gameObject();
  AddToList();
}

void ItemListManager::Update() {
  if (invenManager->_bIsEditorMode) HandleEditorRightButton();
}

void ItemListManager::RemapReferences(const engine::ReferenceMap& m) {
  m.Remap(itemButtonPool);
  m.Remap(itemEquipPool);
  m.Remap(invenManager);
  m.Remap(sortManager);
  for (auto& button : currentButtonList) m.Remap(button);
  m.Remap(contentPanel);
}

void ItemListManager::AddToList() {
  engine::Log::Info("AddToList ！！！");
  currentItemList = SortList(startItemList);
  PopulateList(currentItemList);
  // The sort manager filters and re-sorts from its own lists; left alone they would still hold
  // the previous level's loose blocks, and the next filter or sort change would show them.
  if (sortManager) {
    sortManager->sortedList = currentItemList;
    sortManager->filteredList = currentItemList;
  }
}

ItemListRef ItemListManager::SortList(const ItemListRef& list) const {
  auto sorted = std::make_shared<ItemList>(*list);
  std::stable_sort(sorted->begin(), sorted->end(),
                   [](const ItemRef& a, const ItemRef& b) { return a->GlobalID < b->GlobalID; });
  return sorted;
}

void ItemListManager::PopulateList(const ItemListRef& passedItemlist) {
  const auto shown = currentButtonList;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) RemoveButton(**it);

  const size_t first = RequireGameManager()._nCurrentLevel == 1 ? kTutorialSkippedRecords : 0;
  for (size_t i = first; i < passedItemlist->size(); ++i) AddButton((*passedItemlist)[i]);
}

void ItemListManager::AddButton(const ItemRef& addItem) {
  engine::GameObject& button = itemButtonPool->GetObject();
  button.SetParent(&*contentPanel, true);
  button.transform().SetLocalScale({1, 1, 1});
  RequireComponent<ItemButtonScript>(button).SetUpButton(addItem, *this);
  currentButtonList.emplace_back(&button);
}

void ItemListManager::RemoveButton(engine::GameObject& buttonObj) {
  // A button whose block was in hand was half transparent; the pool keeps whatever it gets.
  RequireComponent<engine::CanvasGroup>(buttonObj).SetAlpha(1);
  auto it = std::find_if(currentButtonList.begin(), currentButtonList.end(),
                         [&](const engine::Ref<engine::GameObject>& shown) { return shown == &buttonObj; });
  // A button a rebuild has already returned is not returned twice (the pool would lend it twice).
  if (it == currentButtonList.end()) return;
  currentButtonList.erase(it);
  itemButtonPool->ReturnObject(buttonObj);
}

void ItemListManager::RevomeItemFromList(const ItemRef& itemToRemove) {
  ItemList& items = *currentItemList;
  for (size_t i = items.size(); i-- > 0;) {
    if (items[i] == itemToRemove) {
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

void ItemListManager::AddSelectedItemToList() {
  // A block that came from a button never left the list.
  if (invenManager->selectedButton || !ItemScript::selectedItem) return;
  engine::GameObject& held = *ItemScript::selectedItem;
  sortManager->AddItemToList(RequireComponent<ItemScript>(held).item);
  itemEquipPool->ReturnObject(held);
  ItemScript::ResetSelectedItem();
}

void ItemListManager::HandleEditorRightButton() {
  if (!engine::Input::GetMouseButtonDown(kSecondaryButton)) return;
  InvenGridManager& board = *invenManager;
  if (board.selectedButton) {
    // Gives up a block taken from a button: the button shows again, the block goes back.
    board.RefrechColor(false);
    RequireComponent<engine::CanvasGroup>(*board.selectedButton).SetAlpha(1);
    board.selectedButton = nullptr;
    itemEquipPool->ReturnObject(*ItemScript::selectedItem);
    ItemScript::ResetSelectedItem();
  }
  if (ItemScript::selectedItem) {
    // Only a block lifted from the board can still be held: it goes back into the list.
    board.RefrechColor(false);
    board.selectedButton = nullptr;
    AddSelectedItemToList();
  }
}
