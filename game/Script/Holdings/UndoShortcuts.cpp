#include "Script/Holdings/UndoShortcuts.h"

#include "Script/Holdings/BlockMoves.h"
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

}  // namespace

void UndoShortcuts::VisitReferences(engine::ReferenceVisitor& visit) { visit(moves); }

void UndoShortcuts::Update() {
  using engine::Input;
  if (!moves || TypingInAField()) return;
  if (Input::GetKeyDown("Z", engine::kCtrl)) {
    moves->Undo();
  } else if (Input::GetKeyDown("Z", engine::kCtrl | engine::kShift) || Input::GetKeyDown("Y", engine::kCtrl)) {
    moves->Redo();
  }
}
