#include "Script/Holdings/UndoShortcuts.h"

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "engine/Input.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/InputField.h"

namespace {

bool TypingInAField() {
  const engine::EventSystem* events = engine::EventSystem::current();
  const engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  const engine::InputField* field = selected ? selected->GetComponent<engine::InputField>() : nullptr;
  return field && field->isFocused();
}

// Under the menu or a screen over the board the keys would change a board nobody sees.
bool BoardOutOfReach() { return GameManager::ins && !GameManager::ins->BoardInReach(); }

}  // namespace

void UndoShortcuts::VisitReferences(engine::ReferenceVisitor& visit) { visit(board); }

void UndoShortcuts::Update() {
  using engine::Input;
  if (!board || TypingInAField() || BoardOutOfReach()) return;
  if (Input::GetKeyDown("Z", engine::kCtrl)) {
    board->UndoMove();
  } else if (Input::GetKeyDown("Z", engine::kCtrl | engine::kShift) || Input::GetKeyDown("Y", engine::kCtrl)) {
    board->RedoMove();
  }
}
