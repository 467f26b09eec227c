// The level editor mode: its switch and its own release handling.
#include "Script/InventoryGrid/InvenGridManager.h"
#include "engine/Log.h"

void InvenGridManager::OnTogEditorChanged(bool isOn) {
  _bIsEditorMode = isOn;
  engine::Log::Info(isOn ? "True" : "False");
}

void InvenGridManager::OldLogicButtonUp() {}
