#include "Scene/BoardPanel.h"

#include "Rules/LevelRules.h"
#include "Scene/BlockTemplate.h"
#include "Scene/BoardStateDump.h"
#include "Scene/SlotTemplate.h"
#include "Scene/UiParts.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/Holdings/UndoShortcuts.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/InvenGridScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "engine/Resources.h"
#include "engine/Ui/CanvasGroup.h"

namespace {

constexpr float kHeldBlockAlpha = 0.8f;

}  // namespace

void RegisterBoardTemplates() {
  RegisterSlotTemplate();
  RegisterBlockTemplate();
}

BoardPanel BuildBoardPanel(engine::GameObject& canvas, engine::GameObject& boardArea) {
  BoardPanel parts;

  // Slot positions and stored blocks are measured from the panel's lower left corner.
  engine::GameObject& panel = AddPlacedChild(boardArea, "InvenPanel", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
  panel.tag = "InvenPanel";
  AddImage(panel, "Image/ui/panel");
  auto& grid = *panel.AddComponent<InvenGridScript>();
  grid.slotPrefab = &Require(engine::Resources::LoadTemplate(kSlotTemplatePath), "the slot template");
  grid.gridSize = rules::kBoardSize;
  grid.slotSize = BoardPanel::kSlotSize;
  grid.edgePadding = BoardPanel::kEdgePadding;
  auto& board = *panel.AddComponent<InvenGridManager>();
  auto& moves = *panel.AddComponent<BlockMoves>();
  panel.AddComponent<UndoShortcuts>()->board = board;

  // A later sibling of the panel, so stored blocks are drawn above the slots the panel creates.
  engine::GameObject& dropParent = AddFilledChild(boardArea, "DropParent");
  dropParent.tag = "DropParent";

  engine::GameObject& poolObject = AddFilledChild(canvas, "BlockPool");
  auto& pool = *poolObject.AddComponent<ObjectPoolScript>();
  pool.prefab = &Require(engine::Resources::LoadTemplate(kBlockTemplatePath), "the block template");

  engine::GameObject& dragParent = AddFilledChild(canvas, "DragParent");
  dragParent.tag = "DragParent";
  auto& hand = *dragParent.AddComponent<engine::CanvasGroup>();
  hand.blocksRaycasts = false;
  // The held block lets the board show through; the marks of its test are drawn above it.
  hand.SetAlpha(kHeldBlockAlpha);

  board.dropParent = dropParent;
  board.itemEquipPool = pool;
  board.moves = moves;
  moves.board = board;
  moves.blockPool = pool;
  RegisterBoardStateDump(board);

  parts.invenPanel = panel;
  parts.board = board;
  parts.moves = moves;
  parts.dropParent = dropParent;
  parts.dragParent = dragParent;
  parts.blockPool = pool;
  return parts;
}
