// The item catalogue read from an outside file, then used as the game uses it: every loaded row
// passes into a record, positions outside the rows are refused without touching the record, and
// the bundled item list fills its records from it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "CatalogueScene.h"
#include "FuzzSupport.h"
#include "Script/CreateItem/LoadSaveItems.h"
#include "engine/Resources.h"

namespace {

using fuzzsupport::Check;
using fuzzsupport::Guarded;

bool SameFields(const ItemClass& record, const LoadItemDatabase::ItemData& row) {
  return record.CategoryID == row.CategoryID && record.CategoryName == row.CategoryName &&
         record.TypeID == row.TypeID && record.TypeName == row.TypeName && record.Icon == row.Icon;
}

void CheckLookups(const LoadItemDatabase& db) {
  for (size_t position = 0; position < db.dbList.size(); ++position) {
    ItemClass record;
    record.GlobalID = static_cast<int32_t>(position);
    Check(Guarded([&] { db.PassItemData(record); }), "a loaded row cannot be looked up");
    Check(SameFields(record, db.dbList[position]) && record.Size == db.dbList[position].Size,
          "a lookup copies other fields than its row's");
  }
  for (const int32_t outside : {-1, static_cast<int32_t>(db.dbList.size()), INT32_MAX, INT32_MIN}) {
    ItemClass record;
    record.GlobalID = outside;
    record.TypeName = "kept";
    Check(!Guarded([&] { db.PassItemData(record); }), "a position outside the rows was looked up");
    Check(record.TypeName == "kept" && record.GlobalID == outside, "a refused lookup changed the record");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzzsupport::CatalogueScene scene;
  static const engine::TextRef startItems = engine::Resources::LoadText("Data/StartItems");

  LoadItemDatabase& db = scene.catalogue();
  db.dbList.clear();
  db.TypeNameList.clear();
  const auto file = std::make_shared<const engine::TextAsset>(
      engine::TextAsset{"ItemDatabase", std::string(fuzzsupport::AsText(data, size))});
  const bool complete = Guarded([&] { db.LoadDb(file); });
  // The type name goes to its list before the size is read, so a row that fails on its size
  // leaves one name more than rows.
  const size_t extraNames = db.TypeNameList.size() - db.dbList.size();
  Check(db.TypeNameList.size() >= db.dbList.size() && extraNames <= (complete ? 0u : 1u),
        "the type names and the rows disagree");
  for (size_t i = 0; i < db.dbList.size(); ++i) {
    Check(db.TypeNameList[i] == db.dbList[i].TypeName, "a type name out of row order");
  }
  CheckLookups(db);

  ItemListRef records;
  if (!Guarded([&] { records = LoadSaveItems::LoadItems(startItems); })) return 0;
  Check(records != nullptr, "the bundled item list is missing");
  for (const ItemRef& record : *records) {
    const auto position = static_cast<size_t>(record->GlobalID);
    Check(position < db.dbList.size() && SameFields(*record, db.dbList[position]), "a record not filled from its row");
  }
  return 0;
}
