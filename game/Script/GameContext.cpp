#include "Script/GameContext.h"

#include "Script/GameManager.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "engine/Context.h"

GameContext& CurrentGame() { return engine::Context::Current().Get<GameContext>(); }

GameManager*& GameManager::ins() { return CurrentGame().ins; }
engine::Ref<engine::GameObject>& ItemScript::selectedItem() { return CurrentGame().selectedItem; }
IntVector2& ItemScript::selectedItemSize() { return CurrentGame().selectedItemSize; }
bool& ItemScript::isDragging() { return CurrentGame().isDragging; }
IntVector2& SlotSectorScript::posOffset() { return CurrentGame().posOffset; }
engine::Ref<SlotSectorScript>& SlotSectorScript::sectorScript() { return CurrentGame().sectorScript; }
engine::Ref<InvenGridManager>& ItemButtonScript::invenManager() { return CurrentGame().invenManager; }
