#include "Script/CreateItem/LoadSaveItems.h"

#include "Script/CreateItem/CsvReadWrite.h"
#include "Script/ItemList/ItemListManager.h"
#include "engine/Parse.h"

void LoadSaveItems::Start() {
  ItemListRef loaded = LoadItems(startItemsFile);
  if (!loaded) return;  // the missing file is already logged; the list keeps its start list
  startItemList = loaded;
  // One list object from now on: the loader and the item list see the same records.
  listManager->startItemList = startItemList;
}

ItemListRef LoadSaveItems::LoadItems(const engine::TextRef& itemFile) {
  const auto table = CsvReadWrite::LoadTextFile(itemFile);
  if (!table) return nullptr;
  auto list = std::make_shared<ItemList>();
  for (size_t i = 1; i < table->size(); ++i) {
    const auto& row = (*table)[i];
    if (row.at(0).empty()) break;
    auto item = std::make_shared<ItemClass>();
    // No size yet: the button's set-up gives the catalogue's size.
    ItemClass::SetItemValues(*item, engine::ParseInt32(row.at(0)), engine::ParseInt32(row.at(1)),
                             engine::ParseInt32(row.at(2)), 0, 0, 0, 0);
    list->push_back(std::move(item));
  }
  return list;
}
