#include "Script/ItemList/ItemListManager.h"

#include <algorithm>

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
  sortManager->AddToList();
}

void ItemListManager::PopulateList(const ItemListRef& passedItemlist) {
  const auto shown = currentButtonList;
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) RemoveButton(**it);
  for (const ItemRef& item : *passedItemlist) AddButton(item);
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
