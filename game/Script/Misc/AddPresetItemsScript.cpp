#include "Script/Misc/AddPresetItemsScript.h"

#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/Misc/Require.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "engine/Time.h"
#include "engine/Ui/Button.h"

namespace {

// The three obstacle kinds and the player's eight.
constexpr int32_t kPresetCount = 11;
// Presets draw their level over [0, 101), their quality over [0, 4).
constexpr int32_t kPresetLevelEnd = 101;
constexpr int32_t kPresetQualityEnd = 4;

}  // namespace

void AddPresetItemsScript::Start() {
  for (int32_t id = 0; id < kPresetCount; ++id) {
    auto record = std::make_shared<ItemClass>();
    record->GlobalID = id;
    record->Level = engine::Random::Range(0, kPresetLevelEnd);
    record->qualityInt = engine::Random::Range(0, kPresetQualityEnd);
    ItemClass::SetItemValues(*record);  // the kind's catalogue size, so it lies on the board as listed
    itemsToAdd->push_back(record);
  }
  button = &RequireComponent<engine::Button>(gameObject());
  engine::Ref<AddPresetItemsScript> self = this;
  button->onClick.AddListener([self] { self->AddItems(); });
}

void AddPresetItemsScript::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(button);
  visit(gridManager);
  visit(listManager);
  visit(sortManager);
}

void AddPresetItemsScript::AddItems() {
  // Copies of the drawn set: one record shared by two blocks would turn both at one tap, and a
  // placed one would change size under its slots.
  ItemList copies;
  for (const ItemRef& preset : *itemsToAdd) {
    auto record = std::make_shared<ItemClass>(*preset);
    ItemClass::SetItemValues(*record);
    copies.push_back(record);
  }
  gridManager->moves->CreateInList(copies);
}

void AddPresetItemsScript::RemoveListButtons() { gridManager->moves->TrashList(); }

void AddPresetItemsScript::RemoveGridItems() { gridManager->moves->Clear(); }
