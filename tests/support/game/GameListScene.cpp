/*
 * Builds a scene around the item list, with hooks for a test to vary its preferences, resources,
 * starting items and extra objects. The constructor stores the options and registers the
 * templates, then creates the objects inside the load callback and steps once to run the start-up.
 * The panels built there are kept in boardPanel and listPanel, which the accessors dereference.
 * The id and point helpers read the live button list at each call, so their results hold only
 * until the list changes.
 */
#include "support/game/GameListScene.h"

#include "Scene/ItemButtonTemplate.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/CreateItem/LoadSaveItems.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Ui/Ui.h"

namespace testsupport {

GameListScene::GameListScene(GameListSceneOptions options) {
  for (const auto& [key, value] : options.storedInts) engine::PlayerPrefs::SetInt(key, value);
  for (const auto& [file, text] : options.overlayFiles) data.Write("Resources/" + file, text);
  RegisterBoardTemplates();
  RegisterItemButtonTemplate();
  engine::Ui::Install(rt.engine());

  // The callback captures options by reference, so it may run only while the constructor is still
  // active.
  rt.Load([&](engine::Scene& scene) {
    auto& game = *scene.CreateRoot("GameManager")->AddComponent<GameManager>();
    engine::GameObject* database = scene.CreateRoot("ItemDatabase");
    database->tag = "ItemDatabase";
    database->AddComponent<LoadItemDatabase>()->dbFile = engine::Resources::LoadText("Data/ItemDatabase");

    engine::GameObject& canvas = *scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    // The list panel below is anchored to the canvas's right edge, so where it lands depends on
    // this size.
    canvas.transform().SetSizeDelta(engine::Canvas::kReferenceResolution);
    engine::GameObject& boardArea = *canvas.AddChild("BoardArea");
    // With anchors and pivot at zero, the anchored position is the area's lower left corner: it
    // covers (100, 130) to (920, 950).
    boardArea.transform().SetAnchors({0, 0}, {0, 0});
    boardArea.transform().SetPivot({0, 0});
    boardArea.transform().SetAnchoredPosition({100, 130});
    boardArea.transform().SetSizeDelta({820, 820});

    listPanel = BuildItemListPanel(canvas, 1000);
    engine::RectTransform& panel = listPanel.root->transform();
    // Anchor and pivot both sit at the middle of the right side, so the panel's right edge stays
    // 60 units inside the canvas whatever the panel's width.
    panel.SetAnchors({1, 0.5f}, {1, 0.5f});
    panel.SetPivot({1, 0.5f});
    panel.SetAnchoredPosition({-60, 0});
    // Tests whether a text was given, not what it holds, so a given but empty text also replaces
    // the loader's file.
    if (options.startItems) {
      listPanel.loader->startItemsFile =
          std::make_shared<const engine::TextAsset>(engine::TextAsset{"StartItems", *options.startItems});
    }

    ObjectPoolScript& buttonPool = AddItemButtonPool(canvas);

    boardPanel = BuildBoardPanel(canvas, boardArea);
    boardPanel.board->_TogEditor = canvas.AddChild("ToggleEditor")->AddComponent<engine::Toggle>();
    ConnectListToBoard(listPanel, boardPanel, buttonPool);
    // Runs last, so the hook finds the board, the list and the pool connected, and its objects
    // still exist before the first Step.
    if (options.addToCanvas) options.addToCanvas(canvas, game);
  });
  rt.Step();
}

GameManager& GameListScene::game() const { return *GameManager::ins(); }
InvenGridManager& GameListScene::board() const { return *boardPanel.board; }
ItemListManager& GameListScene::list() const { return *listPanel.listManager; }
SortAndFilterManager& GameListScene::sorter() const { return *listPanel.sortManager; }

// The result is a snapshot of non-owning pointers; fetch it again after anything that may rebuild
// the list.
std::vector<engine::GameObject*> GameListScene::Buttons() const {
  std::vector<engine::GameObject*> out;
  for (const auto& button : list().currentButtonList) out.push_back(&*button);
  return out;
}

// An index past the end throws std::out_of_range: with three buttons, 3 is the first to do so.
ItemButtonScript& GameListScene::Button(size_t index) const {
  return *Buttons().at(index)->GetComponent<ItemButtonScript>();
}

// Goes through the buttons on show, whereas CurrentIds goes through the list's records, so the two
// can be checked against each other.
std::vector<int32_t> GameListScene::ShownIds() const {
  std::vector<int32_t> ids;
  for (engine::GameObject* button : Buttons()) ids.push_back(button->GetComponent<ItemButtonScript>()->item->GlobalID);
  return ids;
}

std::vector<int32_t> GameListScene::CurrentIds() const {
  std::vector<int32_t> ids;
  for (const ItemRef& item : *list().currentItemList) ids.push_back(item->GlobalID);
  return ids;
}

// Measured from the button's own rect: one at x 100, y 200 with a height of 60 gives (140, 230).
engine::Vector2 GameListScene::TapPoint(size_t index) const {
  const engine::Rect rect = Buttons().at(index)->transform().worldRect();
  return {rect.x + 40, rect.y + rect.height / 2};
}

engine::Vector2 GameListScene::RotationChildPoint(size_t index) const {
  return Buttons().at(index)->FindChild("ButtonRotation")->transform().worldRect().center();
}

// Every call allocates a new ItemClass, so two calls with the same id give separate records.
ItemRef GameListScene::Record(int32_t id, int32_t level, int32_t quality) {
  auto item = std::make_shared<ItemClass>();
  ItemClass::SetItemValues(*item, id, level, quality, 0, 0, 0, 0);
  return item;
}

}  // namespace testsupport
