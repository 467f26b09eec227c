/*
 * A board scene is assembled in code, run for one start-up frame and then driven by injected
 * pointer input. Build keeps references to the main objects, and the queries read their state
 * through these. Gestures are layered: MoveTo and Release each step the runtime, BeginDrag leaves
 * the press down, and DropAt or Release finishes it. Callers must pair a Hold method with one of
 * those two.
 */
#include "support/game/BoardFixture.h"

#include "Scene/BoardPanel.h"
#include "Scene/ItemButtonTemplate.h"
#include "Scene/ItemListPanel.h"
#include "Scene/ScreenTemplates.h"
#include "Scene/UiParts.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/InvenGridScript.h"
#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Ui.h"

namespace testsupport {
namespace {

// Where the board and the list sit on the 1920 × 1080 test screen.
constexpr engine::Vector2 kBoardOrigin{100, 100};
constexpr engine::Vector2 kListOffsetFromCentre{540, 0};
constexpr float kListHeight = 900;

}  // namespace

// The order matters: overlay files and the level preference are in place, and the templates
// registered, before the scene is built and stepped. dataDir_ is declared before services_, so it
// already exists when handed over.
BoardFixture::BoardFixture(BoardSceneOptions options) : services_(dataDir_) {
  for (const auto& [name, text] : options.overlayFiles) dataDir_.Write("Resources/" + name, text);
  engine::PlayerPrefs::SetInt("CurrentLevel", options.level);
  RegisterBoardTemplates();
  RegisterItemButtonTemplate();
  RegisterScreenTemplates();

  runtime_ = std::make_unique<engine::HeadlessRuntime>();
  engine::Ui::Install(runtime_->engine());
  Build(options);
  runtime_->Step();  // start-up: the level is laid out and the list built
}

void BoardFixture::Build(const BoardSceneOptions& options) {
  runtime_->Load([&](engine::Scene& scene) {
    game_ = scene.CreateRoot("GameManager")->AddComponent<GameManager>();

    engine::GameObject& database = *scene.CreateRoot("ItemDatabase");
    database.tag = "ItemDatabase";
    // The catalogue text is loaded here, while the scene is being built, so an overlay file has to
    // be written before Build runs.
    database.AddComponent<LoadItemDatabase>()->dbFile = engine::Resources::LoadText("Data/ItemDatabase");

    engine::GameObject& canvas = *scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();

    engine::GameObject& boardArea =
        AddPlacedChild(canvas, "BoardArea", {{0, 0}, {0, 0}, {0, 0}, kBoardOrigin, {825, 825}});
    const BoardPanel parts = BuildBoardPanel(canvas, boardArea);
    auto& grid = RequireComponent<InvenGridScript>(*parts.invenPanel);
    // The sizes are set after the panel is built but before the constructor steps the first frame,
    // which lays out the level from them.
    grid.gridSize = options.gridSize;
    grid.slotSize = options.slotSize;
    grid.edgePadding = options.edgePadding;

    const ItemListPanel listPanel = BuildItemListPanel(canvas, kListHeight);
    listPanel.root->transform().SetAnchoredPosition(kListOffsetFromCentre);
    ConnectListToBoard(listPanel, parts, AddItemButtonPool(canvas));

    engine::GameObject& toggle = AddPlacedChild(canvas, "ToggleEditor", {});
    parts.board->_TogEditor = toggle.AddComponent<engine::Toggle>();
    toggle.SetActive(false);  // wired to the board, but out of the pointer's way

    // This waits until the list, pool and toggle have been added, since a sibling added later
    // would take the last place.
    parts.dragParent->SetAsLastSibling();

    board_ = parts.board;
    list_ = listPanel.listManager;
    blockPool_ = parts.blockPool;
    dropParent_ = parts.dropParent;
    dragParent_ = parts.dragParent;
    invenPanel_ = parts.invenPanel;
  });
}

GameManager& BoardFixture::game() const { return game_.Require(); }
InvenGridManager& BoardFixture::board() const { return board_.Require(); }
ItemListManager& BoardFixture::list() const { return list_.Require(); }
ObjectPoolScript& BoardFixture::blockPool() const { return blockPool_.Require(); }
engine::GameObject& BoardFixture::dropParent() const { return dropParent_.Require(); }
engine::GameObject& BoardFixture::dragParent() const { return dragParent_.Require(); }

SlotScript& BoardFixture::Slot(IntVector2 pos) const {
  return RequireComponent<SlotScript>(board().slotGrid.at(pos.x, pos.y).Require());
}

engine::Color BoardFixture::SlotColor(IntVector2 pos) const {
  return RequireComponent<engine::Image>(board().slotGrid.at(pos.x, pos.y).Require()).color();
}

// The comparison is exact, with no tolerance: the expected colour is converted to floats and must
// equal the image's colour.
bool BoardFixture::SlotHasColor(IntVector2 pos, const Color32& color) const { return SlotColor(pos) == color.ToColor(); }

int BoardFixture::StoredBlockCount() const { return dropParent().childCount(); }

std::vector<int32_t> BoardFixture::StoredIDs() const {
  std::vector<int32_t> ids;
  // IDs follow child order, and two stored blocks of the same kind give the same ID twice.
  for (int i = 0; i < dropParent().childCount(); ++i) ids.push_back(ItemScript::RecordOf(*dropParent().GetChild(i))->GlobalID);
  return ids;
}

// The point is looked up from the sector's current world rect, so it follows the actual layout. A
// quadNum that no sector carries throws instead of yielding a wrong point.
engine::Vector2 BoardFixture::SectorPoint(IntVector2 slot, int quadNum) const {
  const engine::GameObject& slotObject = board().slotGrid.at(slot.x, slot.y).Require();
  for (const SlotSectorScript* sector : slotObject.GetComponentsInChildren<SlotSectorScript>()) {
    if (sector->QuadNum == quadNum) return sector->transform().worldRect().center();
  }
  throw std::out_of_range("slot has no quarter " + std::to_string(quadNum));
}

engine::Vector2 BoardFixture::BoardEdgePoint() const {
  const engine::Rect panel = invenPanel_->transform().worldRect();
  // Two units in from the left edge, at mid height; this stays on the padding only while
  // edgePadding is wider than 2, as the default 10 is.
  return {panel.x + 2, panel.center().y};
}

// The board area starts at 100 and is 825 wide and high, so it ends at 925 on both axes, short of
// this point.
engine::Vector2 BoardFixture::OutsidePoint() const { return {1000, 1050}; }

engine::GameObject* BoardFixture::ListButton(int32_t globalID) const {
  for (const auto& button : list().currentButtonList) {
    // Empty references in the list are skipped, and with several buttons of one kind the first
    // wins.
    if (button && RequireComponent<ItemButtonScript>(*button).item->GlobalID == globalID) return button.Get();
  }
  return nullptr;
}

float BoardFixture::ButtonAlpha(const engine::GameObject& button) const {
  return RequireComponent<engine::CanvasGroup>(button).alpha();
}

// Press and movement get a frame each, so the press is handled at `from` before the pointer
// travels. The upward move exceeds the drag threshold by 2 units, which starts the drag, and the
// item then selected is returned with the press still down.
engine::GameObject& BoardFixture::BeginDrag(engine::Vector2 from) {
  MoveTo(from);
  runtime_->Press(from);
  runtime_->Step();
  // Past the drag threshold, within the same quarter or button.
  MoveTo(from + engine::Vector2(0, engine::EventSystem::kDragThreshold + 2));
  return ItemScript::selectedItem().Require();
}

engine::GameObject& BoardFixture::HoldFromList(int32_t globalID) {
  // The button must be in the list at this moment; the message names the kind that was looked for.
  const engine::GameObject& button = Require(ListButton(globalID), "a list button of kind " + std::to_string(globalID));
  return BeginDrag(button.transform().worldRect().center());
}

// The drag goes upwards from the centre of quarter 4, so slots must be large enough for that move
// to stay inside the quarter.
engine::GameObject& BoardFixture::HoldFromBoard(IntVector2 slot) { return BeginDrag(SectorPoint(slot, 4)); }

void BoardFixture::DragFromList(int32_t globalID, IntVector2 slot, int quadNum) {
  HoldFromList(globalID);
  // HoldFromList leaves the press down, and this call ends it.
  DropAt(slot, quadNum);
}

void BoardFixture::MoveTo(engine::Vector2 p) {
  runtime_->MoveTo(p);
  runtime_->Step();
}

void BoardFixture::Release(engine::Vector2 p) {
  // The move gets its own frame so that the pointer has already arrived at `p` when the release is
  // handled.
  MoveTo(p);
  runtime_->Release(p);
  runtime_->Step();
}

// Three frames are stepped in all: one for the move, then one each for the press and the release.
void BoardFixture::Tap(engine::Vector2 p) {
  MoveTo(p);
  runtime_->Press(p);
  runtime_->Step();
  runtime_->Release(p);
  runtime_->Step();
}

void BoardFixture::DropAt(IntVector2 slot, int quadNum) { Release(SectorPoint(slot, quadNum)); }

}  // namespace testsupport
