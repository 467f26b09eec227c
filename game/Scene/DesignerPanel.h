// The level designer's tools, shown with --designer: the editor switch, the level name field, the
// save button and its note, the Step button, undo and redo, the creation panel, and the preset,
// clear and trash buttons.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

class AddPresetItemsScript;
class CreateItemManager;
class LoadItemDatabase;
class TrashButtonScript;
struct BoardPanel;
struct ItemListPanel;

struct DesignerPanel {
  engine::Ref<CreateItemManager> creator;      // on the panel itself
  engine::Ref<AddPresetItemsScript> presets;  // on "ButtonPresets"
  engine::Ref<TrashButtonScript> trash;        // on "ButtonTrash"
};

// Fills `designerPanel` with the tools and places it as a column at the canvas's right edge. It
// also wires the board's editor switch, which the board binds at its start-up whether or not the
// panel is shown.
DesignerPanel BuildDesignerPanel(engine::GameObject& designerPanel, const BoardPanel& board,
                                 const ItemListPanel& list, LoadItemDatabase& catalogue);
