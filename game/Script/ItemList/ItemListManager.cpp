#include "Script/ItemList/ItemListManager.h"

#include <algorithm>

#include "Script/Holdings/ListMoves.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "engine/Ui/CanvasGroup.h"

// Set before any start: the board's start may build the list before the list's own does.
void ItemListManager::Awake() { contentPanel = &gameObject(); }

void ItemListManager::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(itemButtonPool);
  visit(itemEquipPool);
  visit(moves);
  visit(currentButtonList);
  visit(contentPanel);
}

ItemListRef ItemListManager::LevelStartRecords() const {
  // A block the level lays at its start is on the board, not in the list as well (on level 1,
  // the tutorial, that leaves its one piece).
  auto records = std::make_shared<ItemList>(*startItemList);
  for (const int32_t kind : startKinds) {
    const auto laid = std::find_if(records->begin(), records->end(), [kind](const ItemRef& r) { return r->GlobalID == kind; });
    if (laid != records->end()) records->erase(laid);
  }
  return records;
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
  RequireComponent<ItemButtonScript>(button).SetUpButton(addItem, itemEquipPool, moves);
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
