// The level editor mode's switch. Its drops (a swap, a refused area keeping the block in hand, no
// win test) are part of SaveItemToGrid; saving the board as a level file is
// InvenGridManagerSave.cpp's.
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "engine/Log.h"

void InvenGridManager::OnTogEditorChanged(bool isOn) {
  moves->PutHeldBlockBack();
  _bIsEditorMode = isOn;
  engine::Log::Info(isOn ? "True" : "False");
}
