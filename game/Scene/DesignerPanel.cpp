/*
 * Lays out the level designer's controls in a single column and binds them to the components that
 * do the work. One RowLayout is passed by reference through the Add functions, each of which
 * places its controls at the current row and moves the cursor on, so the order of the calls is the
 * order on screen. Most controls are both stored in a field of their component and connected to
 * one of its handlers through Bound. The panel's own size is set last, once the rows have been
 * counted.
 */
#include "Scene/DesignerPanel.h"

#include "Scene/BoardPanel.h"
#include "Scene/DesignerWidgets.h"
#include "Scene/ItemListPanel.h"
#include "Script/CreateItem/CreateItemManager.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/GameFlow.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotLabels.h"
#include "Script/Misc/AddPresetItemsScript.h"
#include "Script/Misc/HoverEvents.h"
#include "Script/Misc/Require.h"
#include "Script/Misc/TrashButtonScript.h"
#include "Script/UI/LevelSaveReport.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"

namespace {

// A column at the right edge, under the star panel and beside the item list.
constexpr float kWidth = 300;
constexpr float kRightMargin = 10;
constexpr float kTop = 150;
constexpr float kPadding = 12;
constexpr float kRowHeight = 50;
constexpr float kGap = 6;
constexpr float kSectionGap = 12;
// 300 - 2 * 12 = 276, the width that the cells of a row share.
constexpr float kInnerWidth = kWidth - 2 * kPadding;
constexpr int kLevelNameDigits = 4;  // level numbers go up to 3000
constexpr int kSaveReportRows = 2;
constexpr float kSaveReportFontSize = 18;

constexpr float kLowestLevel = 1, kHighestLevel = 100;
constexpr float kLowestQuality = 0, kHighestQuality = 3;

// Rows from the top; each row is split into `columns` equal cells, of which a control takes `span`
// starting at `column`.
class RowLayout {
 public:
  // A span also takes in the gaps between its cells. With 3 columns a cell is (276 - 2 * 6) / 3 =
  // 88 wide, so Cell(1, 2, 3) starts at 12 + 94 = 106 and is 2 * 88 + 6 = 182 wide, ending at 288,
  // the right padding. Anchors and pivot are the top left corner, hence the negative y for going
  // down.
  Placement Cell(int column, int span, int columns) const {
    const float cell = (kInnerWidth - (columns - 1) * kGap) / columns;
    const float width = cell * span + kGap * (span - 1);
    return {{0, 1}, {0, 1}, {0, 1}, {kPadding + column * (cell + kGap), -top_}, {width, kRowHeight}};
  }
  Placement Whole() const { return Cell(0, 1, 1); }
  // The whole width over `count` rows from the current one.
  Placement WholeRows(int count) const {
    // Two rows make 2 * 50 + 6 = 106, the gap between them included. The cursor does not move: the
    // caller must still call NextRow once per row covered.
    Placement placement = Whole();
    placement.sizeDelta.y = count * kRowHeight + (count - 1) * kGap;
    return placement;
  }
  // The same rows inside a panel that starts at the current row.
  Placement PanelOverRow() const {
    // Reaches half a padding past the cells on each side and half a gap above and below: x 6,
    // width 288, height 56, starting 3 above the row. Ask for it before NextRow.
    return {{0, 1}, {0, 1}, {0, 1}, {kPadding / 2, -top_ + kGap / 2}, {kWidth - kPadding, kRowHeight + kGap}};
  }
  void NextRow() { top_ += kRowHeight + kGap; }
  void NextSection() { top_ += kSectionGap; }
  // Expects the last move to have been NextRow, whose trailing gap is taken off again. After one
  // row top_ is 12 + 56 = 68 and the height 68 + 12 - 6 = 74, which is the row with padding above
  // and below.
  float height() const { return top_ + kPadding - kGap; }

 private:
  float top_ = kPadding;
};

// Makes a listener from a member function, taking the same parameters as the handler so that it
// fits the event's signature. The Ref is captured by value and dereferenced only when the event
// fires, so the listener does not depend on the local variables of the function that added it.
template <class Target, class... Args>
auto Bound(engine::Ref<Target> target, void (Target::*handler)(Args...)) {
  return [target, handler](Args... args) { ((*target).*handler)(args...); };
}

void AddLevelControls(engine::GameObject& panel, RowLayout& rows, InvenGridManager& board) {
  engine::Toggle& editor = AddToolToggle(panel, "ToggleEditor", rows.Cell(0, 1, 2), "Editor");
  // No listener is added here: the board itself binds this switch at its start-up, so the field
  // must be set before then.
  board._TogEditor = &editor;
  engine::Button& step = AddToolButton(panel, "ButtonStep", rows.Cell(1, 1, 2), "Step");
  // The game manager is looked up at each click, so it need not exist yet while the panel is being
  // built.
  step.onClick.AddListener([] { RequireGameManager().NextStep(); });
  rows.NextRow();

  AddNumberField(panel, "InputFieldSaveName", rows.Cell(0, 1, 2), "Level number", kLevelNameDigits);
  engine::Button& save = AddToolButton(panel, "ButtonSaveLevel", rows.Cell(1, 1, 2), "Save level");
  save.onClick.AddListener(Bound(engine::Ref<InvenGridManager>(&board), &InvenGridManager::SaveGridItem));
  rows.NextRow();

  // What the last save did and what the checks found, over the two rows under the button.
  engine::Text& note = AddToolLabel(panel, "TextSaveReport", rows.WholeRows(kSaveReportRows));
  note.SetFontSize(kSaveReportFontSize);
  note.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Top);
  note.SetWrap(true);
  note.SetAutoShrink(true);
  board.saveReport = note.gameObject().AddComponent<LevelSaveReport>();
  // WholeRows left the cursor on the note's first row; without these moves the next controls would
  // be placed over the note.
  for (int row = 0; row < kSaveReportRows; ++row) rows.NextRow();
}

// The dropdown is stored in the creator, which can then fill and read it; the random switch is not
// stored and reaches the creator only through its event.
void AddKindControls(engine::GameObject& panel, RowLayout& rows, CreateItemManager& creator) {
  engine::Ref<CreateItemManager> target = &creator;
  AddToolCaption(panel, "CaptionKind", rows.Cell(0, 1, 3), "Kind");
  creator.nameDropdown = &AddToolDropdown(panel, "DropdownItemName", rows.Cell(1, 2, 3));
  creator.nameDropdown->onValueChanged.AddListener(Bound(target, &CreateItemManager::OnNameDropdownChange));
  rows.NextRow();
  engine::Toggle& random = AddToolToggle(panel, "ToggleRandomType", rows.Whole(), "Random kind");
  random.onValueChanged.AddListener(Bound(target, &CreateItemManager::OnRandomTypeToggle));
  rows.NextRow();
}

// Slider and number field are two inputs for one level, each with its own handler in the creator.
// Only the slider is given the bounds 1 to 100 here; the field takes none.
void AddLevelChoice(engine::GameObject& panel, RowLayout& rows, CreateItemManager& creator) {
  engine::Ref<CreateItemManager> target = &creator;
  AddToolCaption(panel, "CaptionLevel", rows.Cell(0, 1, 3), "Level");
  creator.lvlSlider = &AddWholeNumberSlider(panel, "SliderLevel", rows.Cell(1, 1, 3), kLowestLevel, kHighestLevel);
  creator.lvlSlider->onValueChanged.AddListener(Bound(target, &CreateItemManager::OnLvlSliderChange));
  creator.lvlInput = &AddNumberField(panel, "InputFieldLevel", rows.Cell(2, 1, 3), "Level", 0);
  creator.lvlInput->onValueChanged.AddListener(Bound(target, &CreateItemManager::OnLvlInputChange));
  rows.NextRow();
  creator.randomLvlToggle = &AddToolToggle(panel, "ToggleRandomLevel", rows.Whole(), "Random level");
  creator.randomLvlToggle->onValueChanged.AddListener(Bound(target, &CreateItemManager::OnRandomLvlToggleChange));
  rows.NextRow();
}

void AddQualityChoice(engine::GameObject& panel, RowLayout& rows, CreateItemManager& creator) {
  engine::Ref<CreateItemManager> target = &creator;
  // Added before the row's other controls so that it is drawn beneath them. They are its siblings,
  // not its children, which lets them share the RowLayout's coordinates but also means that moving
  // or hiding QualityPanel does not affect them.
  engine::GameObject& qualityPanel = AddPlacedChild(panel, "QualityPanel", rows.PanelOverRow());
  // The backdrop must not catch the pointer; it is only decoration behind the controls.
  AddImage(qualityPanel, "Image/ui/list_bg").raycastTarget = false;
  creator.QualityPanel = &qualityPanel;
  AddToolCaption(panel, "CaptionQuality", rows.Cell(0, 1, 3), "Quality");
  creator.qualitySlider =
      &AddWholeNumberSlider(panel, "SliderQuality", rows.Cell(1, 1, 3), kLowestQuality, kHighestQuality);
  creator.qualitySlider->onValueChanged.AddListener(Bound(target, &CreateItemManager::OnQualitySliderChange));
  creator.qualityText = &AddToolLabel(panel, "TextQuality", rows.Cell(2, 1, 3));
  rows.NextRow();
  creator.randomQualityToggle = &AddToolToggle(panel, "ToggleRandomQuality", rows.Whole(), "Random quality");
  creator.randomQualityToggle->onValueChanged.AddListener(
      Bound(target, &CreateItemManager::OnRandomQualityToggleChange));
  rows.NextRow();
}

void AddCreateButtons(engine::GameObject& panel, RowLayout& rows, CreateItemManager& creator) {
  engine::Ref<CreateItemManager> target = &creator;
  creator.addToListToggle = &AddToolToggle(panel, "ToggleAddToList", rows.Whole(), "Add to list");
  creator.addToListToggle->onValueChanged.AddListener(Bound(target, &CreateItemManager::AddToListToggle));
  rows.NextRow();
  creator.createButton = &AddToolButton(panel, "ButtonCreate", rows.Cell(0, 1, 2), "Create");
  creator.createButton->onClick.AddListener(Bound(target, &CreateItemManager::CreateItem));
  // The button's click and its hover are separate sources: HoverEvents sits on the same object and
  // reports the pointer entering and leaving.
  auto& hover = *creator.createButton->gameObject().AddComponent<HoverEvents>();
  hover.onPointerEnter.AddListener(Bound(target, &CreateItemManager::ButtonEnter));
  hover.onPointerExit.AddListener(Bound(target, &CreateItemManager::ButtonExit));
  creator.randomButton = &AddToolButton(panel, "ButtonRandom", rows.Cell(1, 1, 2), "Random");
  creator.randomButton->onClick.AddListener(Bound(target, &CreateItemManager::RandomItem));
  rows.NextRow();
}

// Ends with its second row half filled: "Clear board" takes the left cell and the cursor stays
// put. AddTrashButton must come next to fill the right cell and close the row.
AddPresetItemsScript& AddListAndBoardTools(engine::GameObject& panel, RowLayout& rows, const BoardPanel& board,
                                           const ItemListPanel& list) {
  engine::Button& presetButton = AddToolButton(panel, "ButtonPresets", rows.Cell(0, 1, 2), "Presets");
  auto& presets = *presetButton.gameObject().AddComponent<AddPresetItemsScript>();
  presets.gridManager = board.board;
  presets.listManager = list.listManager;
  presets.sortManager = list.sortManager;
  engine::Ref<AddPresetItemsScript> target = &presets;
  engine::Button& clearList = AddToolButton(panel, "ButtonClearList", rows.Cell(1, 1, 2), "Clear list");
  clearList.onClick.AddListener(Bound(target, &AddPresetItemsScript::RemoveListButtons));
  rows.NextRow();
  engine::Button& clearBoard = AddToolButton(panel, "ButtonClearBoard", rows.Cell(0, 1, 2), "Clear board");
  clearBoard.onClick.AddListener(Bound(target, &AddPresetItemsScript::RemoveGridItems));
  return presets;
}

// Completes the row begun by AddListAndBoardTools, so it uses column 1 and then moves the cursor
// on, which height() relies on.
TrashButtonScript& AddTrashButton(engine::GameObject& panel, RowLayout& rows, const BoardPanel& board,
                                  const ItemListPanel& list) {
  engine::Button& button = AddToolButton(panel, "ButtonTrash", rows.Cell(1, 1, 2), "Trash");
  auto& trash = *button.gameObject().AddComponent<TrashButtonScript>();
  trash.button = &button;
  trash.invenManager = board.board;
  trash.listManager = list.listManager;
  rows.NextRow();
  return trash;
}

}  // namespace

DesignerPanel BuildDesignerPanel(engine::GameObject& designerPanel, const BoardPanel& board,
                                 const ItemListPanel& list, LoadItemDatabase& catalogue) {
  AddImage(designerPanel, "Image/ui/panel");
  auto& creator = *designerPanel.AddComponent<CreateItemManager>();
  // The creator shares the board's block pool and moves and the list's managers, so the board and
  // list panels must be built before this one.
  creator.itemDB = &catalogue;
  creator.itemEquipPool = board.blockPool;
  creator.listManager = list.listManager;
  creator.moves = board.moves;
  creator.sortManager = list.sortManager;

  designerPanel.AddComponent<SlotLabels>()->board = board.board;

  RowLayout rows;
  AddLevelControls(designerPanel, rows, board.board.Require());
  rows.NextSection();
  AddKindControls(designerPanel, rows, creator);
  AddLevelChoice(designerPanel, rows, creator);
  AddQualityChoice(designerPanel, rows, creator);
  AddCreateButtons(designerPanel, rows, creator);
  rows.NextSection();
  AddPresetItemsScript& presets = AddListAndBoardTools(designerPanel, rows, board, list);
  TrashButtonScript& trash = AddTrashButton(designerPanel, rows, board, list);

  engine::RectTransform& rect = designerPanel.transform();
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetPivot({1, 1});
  // The height is known only now: 14 rows of 56, two section gaps of 12 and the top padding put
  // the cursor at 820, which gives 820 + 12 - 6 = 826. Resizing the panel this late does not
  // disturb the controls, since each hangs from its top left corner.
  rect.SetSizeDelta({kWidth, rows.height()});
  rect.SetAnchoredPosition({-kRightMargin, -kTop});
  // Drawn right above the list, so the screens over the play area (the main menu, the level
  // complete screen) cover the tools as they cover the board.
  designerPanel.SetSiblingIndex(list.root->GetSiblingIndex() + 1);

  DesignerPanel parts;
  parts.creator = &creator;
  parts.presets = &presets;
  parts.trash = &trash;
  return parts;
}
