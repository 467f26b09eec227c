// Reads the item-list file at start-up and hands its records to the item list as its start
// list. Its object must come before the list's in the hierarchy so that this Start runs first
// and the list's own Start builds the file's buttons.
#pragma once

#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemClass.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"

class LoadSaveItems : public engine::Cloneable<LoadSaveItems> {
 public:
  engine::Ref<ItemListManager> listManager;
  engine::TextRef startItemsFile;
  ItemListRef startItemList = std::make_shared<ItemList>();

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(listManager); }

  // A new list of new records, one per row; none when the file is missing. A malformed row
  // throws, so nothing is handed over.
  static ItemListRef LoadItems(const engine::TextRef& itemFile);
};
