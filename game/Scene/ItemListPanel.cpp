#include "Scene/ItemListPanel.h"

#include <array>
#include <string>

#include "Scene/BoardPanel.h"
#include "Scene/ListStateDump.h"
#include "Scene/UiParts.h"
#include "Script/CreateItem/LoadSaveItems.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/BlockPalette.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "Script/Sort&Filter/SortOptionCaptions.h"
#include "Script/UI/LocalizedCaption.h"
#include "engine/Resources.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Text.h"

namespace {

// Captions are entry keys of the string table, fetched in the player's language; the logic
// keeps its own values.
constexpr std::array<const char*, 8> kSortCaptions = {"ID ascending",      "ID descending",   "Level ascending",
                                                      "Level descending",  "Quality ascending", "Quality descending",
                                                      "Name ascending",    "Name descending"};
constexpr std::array<const char*, 5> kCategoryCaptions = {"All", "Sea", "Ember", "Sun", "Pearl"};
constexpr const char* kQualityStartCaption = "All";
constexpr const char* kQualityHeading = "Quality";

constexpr float kControlHeight = ItemListPanel::kControlHeight;
constexpr float kGap = 8;
constexpr int kButtonsPerRow = 3;
constexpr float kCellWidth = (ItemListPanel::kListWidth - (kButtonsPerRow - 1) * kGap) / kButtonsPerRow;
constexpr float kUnselectedAlpha = 0.5f;
constexpr float kCaptionSize = 28;
constexpr float kCaptionInset = 10;  // keeps shrunk long captions off the rounded edge
// The quality button names what it filters above its state, so its "All" does not read as the
// category button of the same caption.
constexpr float kQualityHeadingHeight = 26;
constexpr float kQualityHeadingSize = 20;
constexpr float kQualityStateSize = 26;

float RowTop(int row) { return row * (kControlHeight + kGap); }

// A control in the rows above the list, `column` of three, anchored to the panel's top.
engine::GameObject& AddGridCell(engine::GameObject& panel, std::string name, int row, int column) {
  return AddPlacedChild(panel, std::move(name),
                        {{0, 1}, {0, 1}, {0, 1}, {column * (kCellWidth + kGap), -RowTop(row)}, {kCellWidth, kControlHeight}});
}

engine::Button& AddButtonArt(engine::GameObject& object) {
  engine::Image& background = AddImage(object, "Image/ui/button");
  auto& button = *object.AddComponent<engine::Button>();
  button.targetGraphic = &background;
  return button;
}

// A label in `placement` showing the entry `key` in the player's language.
engine::Text& AddLocalizedLabel(engine::GameObject& object, const char* name, const Placement& placement,
                                const char* key, float fontSize) {
  engine::GameObject& child = AddPlacedChild(object, name, placement);
  engine::Text& label = AddText(child, "", fontSize);
  child.AddComponent<LocalizedCaption>()->Show(key);
  return label;
}

engine::Dropdown& AddSortDropdown(engine::GameObject& panel, SortAndFilterManager& sortManager) {
  engine::GameObject& object = AddPlacedChild(
      panel, "DropdownSort", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -RowTop(0)}, {0, kControlHeight}});
  engine::Image& background = AddImage(object, "Image/ui/field");
  auto& dropdown = *object.AddComponent<engine::Dropdown>();
  dropdown.targetGraphic = &background;
  engine::GameObject& caption = AddPlacedChild(object, "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-30, 0}, {-100, -16}});
  dropdown.captionText = &AddText(caption, "", 28, engine::TextAlignX::Left);
  engine::GameObject& arrow = AddPlacedChild(object, "Arrow", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-20, 0}, {40, 40}});
  AddImage(arrow, "Image/ui/arrow_down").raycastTarget = false;
  dropdown.listStyle.itemHeight = kControlHeight;
  dropdown.listStyle.panelSprite = engine::Resources::LoadSprite("Image/ui/panel");
  object.AddComponent<SortOptionCaptions>()->Show({kSortCaptions.begin(), kSortCaptions.end()});
  sortManager.sortDropdown = &dropdown;
  engine::Ref<SortAndFilterManager> target = &sortManager;
  dropdown.onValueChanged.AddListener([target](int index) { target->OnSortTypeChange(index); });
  return dropdown;
}

// Category buttons: "All" first, then one per category; the selected one opaque.
void AddCategoryButtons(engine::GameObject& panel, SortAndFilterManager& sortManager, ItemListPanel& out) {
  engine::Ref<SortAndFilterManager> target = &sortManager;
  for (int32_t position = 0; position < static_cast<int32_t>(kCategoryCaptions.size()); ++position) {
    const std::string key = kCategoryCaptions[position];
    engine::GameObject& object =
        AddGridCell(panel, "ButtonCategory" + key, 1 + position / kButtonsPerRow, position % kButtonsPerRow);
    object.AddComponent<engine::CanvasGroup>()->SetAlpha(position == 0 ? 1 : kUnselectedAlpha);
    engine::Button& button = AddButtonArt(object);
    AddLocalizedLabel(object, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * kCaptionInset, -16}},
                      kCategoryCaptions[position], kCaptionSize);
    // The category's colour as the blocks wear it, along the bottom edge.
    if (const auto colour = BlockPalette::Category(position - 1)) {
      engine::GameObject& swatch = AddPlacedChild(object, "Swatch", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-36, 10}});
      AddImage(swatch, "", *colour).raycastTarget = false;
    }
    button.onClick.AddListener([target, position] { target->ClassFilterChange(position); });
    sortManager.categoryButtons.emplace_back(&object);
    out.categoryButtons.emplace_back(&button);
  }
  sortManager.selectedCatButton = sortManager.categoryButtons.front();
}

// The quality filter button shares the second row with the last two categories: a small heading
// on top, the filter's state beneath.
engine::Button& AddQualityButton(engine::GameObject& panel, SortAndFilterManager& sortManager) {
  engine::GameObject& object = AddGridCell(panel, "ButtonQuality", 2, 2);
  engine::Button& button = AddButtonArt(object);
  AddLocalizedLabel(object, "Heading", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -6}, {-2 * kCaptionInset, kQualityHeadingHeight}},
                    kQualityHeading, kQualityHeadingSize);
  sortManager.qualityButtonText = &AddLocalizedLabel(
      object, "Text", {{0, 0}, {1, 1}, {0.5f, 0}, {0, 6}, {-2 * kCaptionInset, -(kQualityHeadingHeight + 12)}},
      kQualityStartCaption, kQualityStateSize);
  sortManager.qualityButtonImage = object.GetComponent<engine::Image>();
  sortManager.qualityButtonImage->SetColor(*BlockPalette::Quality(0));
  engine::Ref<SortAndFilterManager> target = &sortManager;
  button.onClick.AddListener([target] { target->QualityButtonClick(); });
  return button;
}

// The scroll view: wheel and drags on empty list space scroll it; a drag that starts on a
// button goes to the button, which takes its block.
engine::ScrollRect& AddScrollList(engine::GameObject& panel, float top, ItemListPanel& out) {
  engine::GameObject& view = AddPlacedChild(panel, "ItemScrollView", {{0, 0}, {1, 1}, {0.5f, 0}, {0, 0}, {0, -top}});
  AddImage(view, "Image/ui/list_bg");
  // The viewport spans the list's full width: the buttons' height follows that width.
  engine::GameObject& content = AddScrollingColumn(view, "ItemListContent");
  out.listManager = content.AddComponent<ItemListManager>();
  return *view.GetComponent<engine::ScrollRect>();
}

}  // namespace

ItemListPanel BuildItemListPanel(engine::GameObject& parent, float height) {
  ItemListPanel panel;
  engine::GameObject& root = *parent.AddChild("ItemListPanel");
  root.transform().SetSizeDelta({ItemListPanel::kListWidth, height});
  panel.root = &root;
  // First in hierarchy order, so the loader's Start hands over the file's list before the
  // list's own Start builds its buttons.
  panel.loader = root.AddComponent<LoadSaveItems>();
  panel.loader->startItemsFile = engine::Resources::LoadText("Data/StartItems");
  panel.sortManager = root.AddComponent<SortAndFilterManager>();

  panel.sortDropdown = &AddSortDropdown(root, *panel.sortManager);
  AddCategoryButtons(root, *panel.sortManager, panel);
  panel.qualityButton = &AddQualityButton(root, *panel.sortManager);
  panel.scrollView = &AddScrollList(root, RowTop(3), panel);

  panel.loader->listManager = panel.listManager;
  panel.sortManager->listManager = panel.listManager;
  RegisterListStateDump(*panel.listManager);
  return panel;
}

void ConnectListToBoard(const ItemListPanel& list, const BoardPanel& board, ObjectPoolScript& buttonPool) {
  board.board->listManager = list.listManager;
  list.listManager->itemEquipPool = board.blockPool;
  list.listManager->itemButtonPool = &buttonPool;
  board.board->sortManager = list.sortManager;
  board.moves->list = list.listManager;
  board.moves->sorter = list.sortManager;
  list.listManager->moves = board.moves;
}
