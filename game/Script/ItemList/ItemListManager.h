// The scrolling list beside the board: one item button per loose block record, taken from the
// button pool and given back on every rebuild. Rebuilt from the start list at every level, less
// the blocks the level lays at its start. Records move in and out only through BlockMoves.
#pragma once

#include <vector>

#include "Script/ItemObject/ItemClass.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class ObjectPoolScript;
class ListMoves;

class ItemListManager : public engine::Cloneable<ItemListManager> {
 public:

  engine::Ref<ObjectPoolScript> itemButtonPool;
  engine::Ref<ObjectPoolScript> itemEquipPool;  // the block pool; buttons copy it at set-up
  engine::Ref<ListMoves> moves;  // handed to every button
  // Every rebuild starts again from this list; it is never reordered or shortened here.
  ItemListRef startItemList = std::make_shared<ItemList>();
  std::vector<engine::Ref<engine::GameObject>> currentButtonList;  // buttons on show, in order added
  ItemListRef currentItemList = std::make_shared<ItemList>();     // loose blocks, in sort order
  // Catalogue IDs of the blocks the level lays at its start, handed over by the board.
  std::vector<int32_t> startKinds;

  void Awake() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // The start list less the blocks the level lays at its start.
  ItemListRef LevelStartRecords() const;
  // One button per record, in order.
  void PopulateList(const ItemListRef& passedItemlist);
  void AddButton(const ItemRef& addItem);
  void RemoveButton(engine::GameObject& buttonObj);
  // Removes the last entry that is this very record (identity, not equal values).
  void RevomeItemFromList(const ItemRef& itemToRemove);

 private:
  engine::Ref<engine::GameObject> contentPanel;  // the buttons' parent: this object
};
