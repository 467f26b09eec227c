#include "Script/Misc/TrashButtonScript.h"

#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemListManager.h"
#include "engine/Ui/Button.h"

void TrashButtonScript::Start() {
  engine::Ref<TrashButtonScript> self = this;
  button->onClick.AddListener([self] { self->DestroyItem(); });
}

void TrashButtonScript::RemapReferences(const engine::ReferenceMap& m) {
  m.Remap(button);
  m.Remap(invenManager);
  m.Remap(listManager);
}

void TrashButtonScript::DestroyItem() { invenManager->moves->Trash(); }
