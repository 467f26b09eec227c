// The item catalogue: one row per block kind, loaded when the scene is created and looked up
// by position.
#pragma once

#include <string>
#include <vector>

#include "Rules/Catalogue.h"
#include "Script/ItemObject/ItemClass.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Component.h"
#include "engine/Resources.h"

class LoadItemDatabase : public engine::Cloneable<LoadItemDatabase> {
 public:
  struct ItemData {
    int32_t GlobalID = 0;  // the row's own identifier; lookups go by position
    int32_t CategoryID = 0;
    std::string CategoryName;
    int32_t TypeID = 0;
    std::string TypeName;
    IntVector2 Size;
    engine::Sprite Icon;
  };

  engine::TextRef dbFile;
  std::vector<std::string> TypeNameList;
  std::vector<ItemData> dbList;

  void Awake() override;

  // Appends the rows of `csvFile`. A malformed row ends the load there with an error; the rows
  // before it stay.
  void LoadDb(const engine::TextRef& csvFile);
  // Copies the catalogue fields of row `item.GlobalID` into the record; throws for a position
  // outside the loaded rows, leaving the record as it was.
  void PassItemData(ItemClass& item) const;
  // The loaded rows as the level rules see them: each kind's type name and size, by position.
  rules::Catalogue Kinds() const;
};
