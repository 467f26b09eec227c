#include "Script/CreateItem/LoadItemDatabase.h"

#include <stdexcept>

#include "Script/CreateItem/CsvReadWrite.h"
#include "engine/Parse.h"

void LoadItemDatabase::Awake() { LoadDb(dbFile); }

void LoadItemDatabase::LoadDb(const engine::TextRef& csvFile) {
  auto table = CsvReadWrite::LoadTextFile(csvFile);
  if (!table) return;
  for (size_t i = 1; i < table->size(); ++i) {
    const auto& row = (*table)[i];
    if (row.at(0).empty()) break;
    ItemData data;
    data.GlobalID = engine::ParseInt32(row.at(0));
    data.CategoryID = engine::ParseInt32(row.at(1));
    data.CategoryName = row.at(2);
    data.TypeID = engine::ParseInt32(row.at(3));
    data.TypeName = row.at(4);
    TypeNameList.push_back(data.TypeName);
    data.Size = IntVector2(engine::ParseInt32(row.at(5)), engine::ParseInt32(row.at(6)));
    data.Icon = engine::Resources::LoadSprite("ItemIcons/" + row.at(4));
    dbList.push_back(std::move(data));
  }
}

void LoadItemDatabase::PassItemData(ItemClass& item) const {
  if (item.GlobalID < 0 || static_cast<size_t>(item.GlobalID) >= dbList.size()) {
    throw std::out_of_range("Index was out of range: catalogue position " + std::to_string(item.GlobalID) + " of " +
                            std::to_string(dbList.size()));
  }
  const ItemData& data = dbList[item.GlobalID];
  item.CategoryID = data.CategoryID;
  item.CategoryName = data.CategoryName;
  item.TypeID = data.TypeID;
  item.TypeName = data.TypeName;
  item.Size = data.Size;
  item.Icon = data.Icon;
}

rules::Catalogue LoadItemDatabase::Kinds() const {
  std::vector<rules::CatalogueKind> kinds;
  for (const ItemData& data : dbList) kinds.push_back({data.TypeName, data.Size});
  return rules::Catalogue(std::move(kinds));
}
