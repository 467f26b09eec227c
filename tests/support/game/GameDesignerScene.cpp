/*
 * Stands the board, the item list and the designer panel up in one scene and drives them with
 * injected pointer input. The constructor puts the overlay files and the level preference in
 * place, loads the scene through Build and steps once, so a test begins after start-up. Build
 * fills the board, list and designer handles, and the accessors and gestures work through these
 * from then on. Slots, buttons and controls are aimed at through their current world rects, so the
 * gestures follow the layout.
 */
#include "support/game/GameDesignerScene.h"

#include <stdexcept>

#include "Scene/ItemButtonTemplate.h"
#include "Scene/UiParts.h"
#include "Script/CreateItem/CreateItemManager.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Ui/Ui.h"

namespace testsupport {
namespace {

// The board at the lower left, the list beside it, the panel at the right edge: nothing overlaps.
constexpr engine::Vector2 kBoardOrigin{60, 60};
constexpr engine::Vector2 kListOffsetFromCentre{180, 0};
constexpr float kListHeight = 900;
// On nothing at all: the top left corner, above the board.
constexpr engine::Vector2 kRestPoint{20, 1060};

}  // namespace

GameDesignerScene::GameDesignerScene(DesignerSceneOptions options) {
  // Members are constructed before this body runs, so services has already reset the preferences
  // and made <data>/Resources the overlay. Writing either one earlier would be undone or miss its
  // place.
  for (const auto& [name, text] : options.overlayFiles) data.Write("Resources/" + name, text);
  engine::PlayerPrefs::SetInt("CurrentLevel", options.level);
  RegisterBoardTemplates();
  RegisterItemButtonTemplate();

  engine::Ui::Install(rt.engine());
  rt.Load([this](engine::Scene& scene) { Build(scene); });
  rt.Step();  // start-up: the level is laid out, the list and the tools set up
}

void GameDesignerScene::Build(engine::Scene& scene) {
  scene.CreateRoot("GameManager")->AddComponent<GameManager>();
  engine::GameObject& database = *scene.CreateRoot("ItemDatabase");
  database.tag = "ItemDatabase";
  auto& catalogue = *database.AddComponent<LoadItemDatabase>();
  // Assigned while the scene is built, ahead of the constructor's first Step. The same component
  // is handed to the designer panel below.
  catalogue.dbFile = engine::Resources::LoadText("Data/ItemDatabase");

  engine::GameObject& canvas = *scene.CreateRoot("Canvas");
  canvas.AddComponent<engine::Canvas>();
  // From (60, 60) with a size of 825 by 825 the area ends at 885 on both axes, which leaves
  // kRestPoint with its y of 1060 clear of it.
  engine::GameObject& boardArea =
      AddPlacedChild(canvas, "BoardArea", {{0, 0}, {0, 0}, {0, 0}, kBoardOrigin, {825, 825}});
  board = BuildBoardPanel(canvas, boardArea);
  list = BuildItemListPanel(canvas, kListHeight);
  list.root->transform().SetAnchoredPosition(kListOffsetFromCentre);

  ConnectListToBoard(list, board, AddItemButtonPool(canvas));

  designer = BuildDesignerPanel(*canvas.AddChild("DesignerPanel"), board, list, catalogue);
  // This orders only the siblings that exist now, so it stays after the last panel is added.
  board.dragParent->SetAsLastSibling();
}

InvenGridManager& GameDesignerScene::grid() const { return board.board.Require(); }

ItemListManager& GameDesignerScene::listManager() const { return list.listManager.Require(); }

SlotScript& GameDesignerScene::Slot(IntVector2 pos) const {
  return RequireComponent<SlotScript>(grid().slotGrid.at(pos.x, pos.y).Require());
}

// Counts the children of dropParent, so the number comes from the object hierarchy and not from
// the grid's slot records.
int GameDesignerScene::StoredBlockCount() const { return board.dropParent->childCount(); }

// The search starts at the object that carries designer.creator, so names are relative to it. A
// failed lookup is reported with the control's name.
engine::GameObject& GameDesignerScene::Control(std::string_view name) const {
  return Require(designer.creator->gameObject().FindChild(name), "the designer control " + std::string(name));
}

void GameDesignerScene::Click(std::string_view controlName) {
  rt.Click(Control(controlName).transform().worldRect().center());
}

void GameDesignerScene::MoveToSlot(IntVector2 slot, int quadNum) {
  // By way of a point off the board, so the quarter is entered afresh and tests the held block.
  rt.MoveTo(kRestPoint);
  // Gives the scene a frame with the pointer off the board, so that a quarter already under the
  // pointer is left before the next move enters it.
  rt.Step();
  rt.MoveTo(SectorPoint(slot, quadNum));
  rt.Step();
}

void GameDesignerScene::ClickSlot(IntVector2 slot, int quadNum) {
  MoveToSlot(slot, quadNum);
  rt.Click(SectorPoint(slot, quadNum));
}

// Compares QuadNum on the slot's sector components instead of relying on their order. A number
// that none of them carries, such as 5, ends in the throw.
engine::Vector2 GameDesignerScene::SectorPoint(IntVector2 slot, int quadNum) const {
  const engine::GameObject& slotObject = grid().slotGrid.at(slot.x, slot.y).Require();
  for (const SlotSectorScript* sector : slotObject.GetComponentsInChildren<SlotSectorScript>()) {
    if (sector->QuadNum == quadNum) return sector->transform().worldRect().center();
  }
  throw std::out_of_range("slot has no quarter " + std::to_string(quadNum));
}

// With several buttons of one kind the first in list order is taken. Returning straight after the
// drag also ends the loop before it can go on over a currentButtonList that the drop may have
// changed.
void GameDesignerScene::DragFromList(int32_t globalID, IntVector2 slot, int quadNum) {
  for (const auto& button : listManager().currentButtonList) {
    if (RequireComponent<ItemButtonScript>(*button).item->GlobalID != globalID) continue;
    rt.Drag(button->transform().worldRect().center(), SectorPoint(slot, quadNum));
    return;
  }
  throw std::out_of_range("no list button of kind " + std::to_string(globalID));
}

// Reads the records, while ButtonIds reads the items held by the buttons, so comparing the two
// shows whether the display matches the list.
std::vector<int32_t> GameDesignerScene::ListIds() const {
  std::vector<int32_t> ids;
  for (const ItemRef& record : *listManager().currentItemList) ids.push_back(record->GlobalID);
  return ids;
}

std::vector<int32_t> GameDesignerScene::ButtonIds() const {
  std::vector<int32_t> ids;
  for (const auto& button : listManager().currentButtonList) {
    ids.push_back(RequireComponent<ItemButtonScript>(*button).item->GlobalID);
  }
  return ids;
}

}  // namespace testsupport
