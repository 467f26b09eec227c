#include "Script/Holdings/UndoShortcuts.h"

#include "Script/GameFlow.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/Misc/TypingInAField.h"
#include "engine/Input.h"

namespace {

// Under the menu or a screen over the board the keys would change a board nobody sees.
bool BoardOutOfReach() { return FindGameManager() && !FindGameManager()->BoardInReach(); }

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
