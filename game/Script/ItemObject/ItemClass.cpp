/*
 * Copies the identifying part of a block record and names its quality.
 */
#include "Script/ItemObject/ItemClass.h"

// Members not listed take their in-class defaults, so a fresh copy has Size (0, 0) and no turns.
ItemClass::ItemClass(const ItemClass& passedItem)
    : GlobalID(passedItem.GlobalID), Level(passedItem.Level), qualityInt(passedItem.qualityInt) {}

std::string ItemClass::GetQualityStr() const {
  switch (qualityInt) {
    case static_cast<int32_t>(QualityEnum::Broken): return "Broken";
    case static_cast<int32_t>(QualityEnum::Normal): return "Normal";
    case static_cast<int32_t>(QualityEnum::Magic): return "Magic";
    case static_cast<int32_t>(QualityEnum::Rare): return "Rare";
    default: return "";
  }
}
