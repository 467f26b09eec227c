/*
 * Loads the catalogue table on Awake into a list of rows and a parallel list of type names, then
 * copies row data into item records by position. The two ItemClass fills defined here reach those
 * rows through a tagged scene object, so they throw until that object exists and has loaded the
 * requested row.
 */
#include "Script/CreateItem/LoadItemDatabase.h"

#include <stdexcept>

#include "Script/CreateItem/CsvReadWrite.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Parse.h"

void LoadItemDatabase::Awake() { LoadDb(dbFile); }

void LoadItemDatabase::LoadDb(const engine::TextRef& csvFile) {
  auto table = CsvReadWrite::LoadTextFile(csvFile);
  if (!table) return;
  for (size_t i = 1; i < table->size(); ++i) {
    const auto& row = (*table)[i];
    // A final line feed leaves a last row of one empty cell; stopping here keeps row.at(1) from
    // throwing on it.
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

// --- the record fills of ItemClass, which read the catalogue

namespace {

// Every fill looks the catalogue up afresh; nothing caches it.
LoadItemDatabase& Catalogue() {
  engine::GameObject* holder = engine::GameObject::FindWithTag("ItemDatabase");
  if (!holder) throw engine::MissingReference("no object tagged ItemDatabase");
  auto* db = holder->GetComponent<LoadItemDatabase>();
  if (!db) throw engine::MissingReference("the ItemDatabase object has no LoadItemDatabase");
  return *db;
}

}  // namespace

// PassItemData overwrites Size with the catalogue's, so the requested size is compared with that
// and then put back. For a 2 by 3 kind, asking for 3 by 2 gives quarterTurns 1, and 2 by 3 gives
// 0. Asking for 0 by 0 also counts as different: the record has no size and one turn until the
// overload below resets both.
void ItemClass::SetItemValues(ItemClass& item, int32_t ID, int32_t lvl, int32_t quality, int32_t SizeX, int32_t SizeY,
                              int32_t saveX, int32_t saveY) {
  item.GlobalID = ID;
  item.Size = IntVector2(SizeX, SizeY);
  item.Level = lvl;
  item.qualityInt = quality;
  item._nSaveX = saveX;
  item._nSaveY = saveY;
  Catalogue().PassItemData(item);
  // A size other than the catalogue's is the kind turned a quarter.
  item.quarterTurns = item.Size == IntVector2(SizeX, SizeY) ? 0 : 1;
  if (item.Size != IntVector2(SizeX, SizeY)) item.Size = IntVector2(SizeX, SizeY);
}

// Needs GlobalID set beforehand, as it selects the row; level, quality and saved position stay as
// they are.
void ItemClass::SetItemValues(ItemClass& item) {
  Catalogue().PassItemData(item);
  item.quarterTurns = 0;
}
