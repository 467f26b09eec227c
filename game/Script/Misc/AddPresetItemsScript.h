// The designer's preset tool: puts one fixed set of eleven blocks into the item list, and
// empties the list or the board.
#pragma once

#include "Script/ItemObject/ItemClass.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
}
class InvenGridManager;
class ItemListManager;
class SortAndFilterManager;

class AddPresetItemsScript : public engine::Cloneable<AddPresetItemsScript> {
 public:
  // Drawn once at start-up; every click adds fresh copies of them.
  ItemListRef itemsToAdd = std::make_shared<ItemList>();
  engine::Ref<engine::Button> button;  // the button on this object, found at start-up
  engine::Ref<InvenGridManager> gridManager;
  engine::Ref<ItemListManager> listManager;
  engine::Ref<SortAndFilterManager> sortManager;

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void AddItems();
  // Empties the list: its records and every button on show.
  void RemoveListButtons();
  // Takes every placed block away and frees every slot; the list is left alone.
  void RemoveGridItems();
};
