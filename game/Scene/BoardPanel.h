// The board as the main scene places it: the panel "InvenPanel" with its grid and board
// components, "DropParent" for stored blocks, "DragParent" for the held block, and the one block
// pool that every itemEquipPool names.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

class BlockMoves;
class InvenGridManager;
class ObjectPoolScript;

struct BoardPanel {
  static constexpr float kSlotSize = 100;
  static constexpr float kEdgePadding = 10;

  engine::Ref<engine::GameObject> invenPanel;  // lower left corner at the board area's lower left
  engine::Ref<InvenGridManager> board;         // on invenPanel
  engine::Ref<BlockMoves> moves;               // on invenPanel: the only way blocks move
  engine::Ref<engine::GameObject> dropParent;
  engine::Ref<engine::GameObject> dragParent;  // must stay the canvas's last child
  engine::Ref<ObjectPoolScript> blockPool;
};

// Registers the slot and block templates the board is built from.
void RegisterBoardTemplates();

// Builds the board panel and DropParent under `boardArea`, and DragParent and the block pool under
// `canvas`. The caller wires board->listManager and board->_TogEditor, hands blockPool to every
// other itemEquipPool, and keeps dragParent last among the canvas's children so the held block is
// drawn above the board and the list.
BoardPanel BuildBoardPanel(engine::GameObject& canvas, engine::GameObject& boardArea);
