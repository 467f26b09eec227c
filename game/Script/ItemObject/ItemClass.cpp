#include "Script/ItemObject/ItemClass.h"

#include "Script/CreateItem/LoadItemDatabase.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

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

ItemClass::ItemClass(const ItemClass& passedItem)
    : GlobalID(passedItem.GlobalID), Level(passedItem.Level), qualityInt(passedItem.qualityInt) {}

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

void ItemClass::SetItemValues(ItemClass& item) {
  Catalogue().PassItemData(item);
  item.quarterTurns = 0;
}

std::string ItemClass::GetQualityStr() const {
  switch (qualityInt) {
    case static_cast<int32_t>(QualityEnum::Broken): return "Broken";
    case static_cast<int32_t>(QualityEnum::Normal): return "Normal";
    case static_cast<int32_t>(QualityEnum::Magic): return "Magic";
    case static_cast<int32_t>(QualityEnum::Rare): return "Rare";
    default: return "";
  }
}
