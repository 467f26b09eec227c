// The block record: one block wherever it is (list, hand, board), shared by reference.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Script/Misc/IntVector2.h"
#include "engine/Resources.h"

enum class QualityEnum : int32_t { Broken = 0, Normal = 1, Magic = 2, Rare = 3 };

class ItemClass {
 public:
  int32_t GlobalID = 0;  // catalogue position of the block's kind, and its identity
  int32_t CategoryID = 0;
  std::string CategoryName;
  int32_t TypeID = 0;
  std::string TypeName;
  int32_t Level = 0;
  int32_t qualityInt = 0;  // a QualityEnum value
  IntVector2 Size;         // current size in slots; a quarter turn swaps it
  int32_t quarterTurns = 0;  // clockwise quarter turns from the kind's upright picture, 0 to 3
  engine::Sprite Icon;
  int32_t _nSaveX = 0;  // start slot in the solution, then where the block was last stored
  int32_t _nSaveY = 0;

  ItemClass() = default;
  // Copies the identity, level and quality only; the caller fills the rest from the catalogue.
  ItemClass(const ItemClass& passedItem);
  ItemClass& operator=(const ItemClass&) = delete;

  // The fills from the catalogue, defined with it (LoadItemDatabase). Explicit values plus the
  // catalogue's fields for `ID`; the size given always wins, (0, 0) included.
  static void SetItemValues(ItemClass& item, int32_t ID, int32_t lvl, int32_t quality, int32_t SizeX, int32_t SizeY,
                            int32_t _nSaveX, int32_t _nSaveY);
  // The catalogue's fields, size included (undoing any turn).
  static void SetItemValues(ItemClass& item);

  // "Broken", "Normal", "Magic" or "Rare"; empty for any other value.
  std::string GetQualityStr() const;
};

using ItemRef = std::shared_ptr<ItemClass>;
// Lists of records are shared objects too: two holders of one list see the same changes.
using ItemList = std::vector<ItemRef>;
using ItemListRef = std::shared_ptr<ItemList>;
