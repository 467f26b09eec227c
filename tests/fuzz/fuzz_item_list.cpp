// The item-list file: either the whole list loads, one record per row up to the first empty
// first cell, each filled from the bundled catalogue at size (0, 0) and position (0, 0), or the
// load fails as a whole and hands nothing over.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "CatalogueScene.h"
#include "FuzzSupport.h"
#include "Script/CreateItem/CsvReadWrite.h"
#include "Script/CreateItem/LoadSaveItems.h"

namespace {

using fuzzsupport::Check;

void CheckRecord(const ItemClass& record, const LoadItemDatabase& db) {
  Check(record.GlobalID >= 0 && static_cast<size_t>(record.GlobalID) < db.dbList.size(),
        "a record names no catalogue row");
  const LoadItemDatabase::ItemData& row = db.dbList[static_cast<size_t>(record.GlobalID)];
  Check(record.TypeName == row.TypeName && record.CategoryID == row.CategoryID && record.Icon == row.Icon,
        "a record not filled from its catalogue row");
  Check(record.Size == IntVector2(0, 0) && record._nSaveX == 0 && record._nSaveY == 0,
        "a listed record has a size or a place");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const fuzzsupport::CatalogueScene scene;
  const std::string text(fuzzsupport::AsText(data, size));
  const auto file = std::make_shared<const engine::TextAsset>(engine::TextAsset{"StartItems", text});

  ItemListRef records;
  if (!fuzzsupport::Guarded([&] { records = LoadSaveItems::LoadItems(file); })) return 0;
  Check(records != nullptr, "an existing file gave no list");
  const size_t rows = CsvReadWrite::Split(text).size();
  Check(records->size() < rows, "more records than rows after the header");
  for (const ItemRef& record : *records) CheckRecord(*record, scene.catalogue());
  return 0;
}
