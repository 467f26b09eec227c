// The item list panel beside the board: the sort drop-down, the category and quality filter
// buttons, and the scrolling list of item buttons, with the components that drive them.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Dropdown;
class ScrollRect;
}  // namespace engine
class ItemListManager;
class LoadSaveItems;
class ObjectPoolScript;
class SortAndFilterManager;
struct BoardPanel;

// What a scene needs of the panel: the root to place it, and the parts to connect and drive.
struct ItemListPanel {
  static constexpr float kListWidth = 400;  // so a button is 100 tall
  static constexpr float kControlHeight = 88;  // the rows above the list and the turn buttons: touch targets

  engine::Ref<engine::GameObject> root;             // "ItemListPanel"
  engine::Ref<LoadSaveItems> loader;                // on the root, so its Start runs before the list's
  engine::Ref<SortAndFilterManager> sortManager;    // on the root
  engine::Ref<engine::Dropdown> sortDropdown;       // "DropdownSort"
  std::vector<engine::Ref<engine::Button>> categoryButtons;  // "ButtonCategoryAll", then categories 0-3
  engine::Ref<engine::Button> qualityButton;        // "ButtonQuality"
  engine::Ref<engine::ScrollRect> scrollView;       // "ItemScrollView"
  engine::Ref<ItemListManager> listManager;         // on "ItemScrollView/Viewport/ItemListContent"
};

// Builds the panel under `parent`, 400 units wide and `height` tall, centred in the parent
// until the caller places it and connects it to the board.
ItemListPanel BuildItemListPanel(engine::GameObject& parent, float height);
// The list lends its buttons from `buttonPool` and its blocks from the board's block pool, and
// list and board name each other.
void ConnectListToBoard(const ItemListPanel& list, const BoardPanel& board, ObjectPoolScript& buttonPool);
