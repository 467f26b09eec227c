#include "Scene/MainScene.h"

#include "Rules/LevelRules.h"
#include "Scene/BoardPanel.h"
#include "Scene/DeadEndNoticePanel.h"
#include "Scene/DesignerPanel.h"
#include "Scene/FocusLayer.h"
#include "Scene/ItemButtonTemplate.h"
#include "Scene/ItemListPanel.h"
#include "Scene/MainMenuPanel.h"
#include "Scene/SaveNoticePanel.h"
#include "Scene/ScreenParts.h"
#include "Scene/ScreenStateDump.h"
#include "Scene/ScreenTemplates.h"
#include "Scene/StarInfoPanel.h"
#include "Scene/UiParts.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/DailyPuzzle.h"
#include "Script/GameManager.h"
#include "Script/Feel/ComfortKeeper.h"
#include "Script/Feel/FeelPlayer.h"
#include "Script/Feel/ListSide.h"
#include "Script/GamePlay.h"
#include "Script/Holdings/HoldingsAudit.h"
#include "Script/LanguageManager.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/UI/ScreenClass.h"
#include "Script/UI/ScreenCover.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/SaveNoticeUI.h"
#include "Script/UI/StarInfoUI.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"

namespace {

// The play area: the toolbar's column at the left edge, the list and the board side by side
// (the player picks which side the list is on), and the star panel's column at the right edge.
// The tutorial's hints sit 500 units from the list's button towards the board.
constexpr float kBoardSide = rules::kBoardSize.x * BoardPanel::kSlotSize + 2 * BoardPanel::kEdgePadding;
constexpr float kListLeft = 330;
constexpr float kBoardLeft = kListLeft + ItemListPanel::kListWidth + 40;

// On a phone: the list grows until its buttons take a finger and fills the height right of
// the toolbar; the board follows it.
constexpr float kCompactEdge = 20;
constexpr float kCompactListScale = CompactScaleFor(ItemListPanel::kControlHeight);
constexpr float kCompactListLeft = kCompactEdge + kCompactToolbarWidth + 24;
constexpr float kCompactListHeight = (engine::Canvas::kReferenceResolution.y - 2 * kCompactEdge) / kCompactListScale;
constexpr float kCompactBoardLeft = kCompactListLeft + ItemListPanel::kListWidth * kCompactListScale + 40;

engine::Image& AddGameBackground(engine::GameObject& canvas) {
  engine::GameObject& background = AddPlacedChild(canvas, "GameBg", Centered({1920, 1080}));
  background.AddComponent<ScreenCover>()->aspect = ScreenCover::kArtAspect;
  return AddImage(background, "Image/bg/bg0");
}

}  // namespace

void RegisterGameTemplates() {
  RegisterBoardTemplates();
  RegisterItemButtonTemplate();
  RegisterScreenTemplates();
}

void BuildMainScene(engine::Scene& scene, const GameOptions& options) {
#ifndef NDEBUG
  // The first object of the scene, so its check runs before anything else of a frame.
  auto& audit = *scene.CreateRoot("HoldingsAudit")->AddComponent<HoldingsAudit>();
#endif
  engine::GameObject& canvas = *scene.CreateRoot("Canvas");
  auto& rootCanvas = *canvas.AddComponent<engine::Canvas>();
  TellCompactScreens(rootCanvas);
  RegisterScreenStateDump(rootCanvas);

  engine::GameObject& flow = *scene.CreateRoot("GameManager");
  auto& gameManager = *flow.AddComponent<GameManager>();
  flow.AddComponent<GamePlay>();
  engine::GameObject& catalogue = *scene.CreateRoot("ItemDatabase");
  catalogue.tag = "ItemDatabase";
  auto& itemDatabase = *catalogue.AddComponent<LoadItemDatabase>();
  itemDatabase.dbFile = engine::Resources::LoadText("Data/ItemDatabase");
  auto& languages = *scene.CreateRoot("LanguageManager")->AddComponent<LanguageManager>();
  auto& music = *scene.CreateRoot("Music")->AddComponent<engine::AudioSource>();
  music.clipFile = engine::Resources::Bundled() + "/Audio/music.ogg";
  engine::GameObject& feel = *scene.CreateRoot("Feel");
  feel.AddComponent<ComfortKeeper>();
  gameManager._FeelPlayer = feel.AddComponent<FeelPlayer>();

  // The canvas's children in drawing order, back to front.
  gameManager._ImageGameBg = &AddGameBackground(canvas);
  engine::GameObject& boardArea =
      AddPlacedChild(canvas, "BoardArea", Pinned({0, 0.5f}, {kBoardSide, kBoardSide}, {kBoardLeft, 0}));
  // Low on a phone, leaving the dead-end notice room above it.
  PlaceWhenCompact(boardArea, Pinned({0, 0}, {kBoardSide, kBoardSide}, {kCompactBoardLeft, kCompactEdge}));
  const ItemListPanel list = BuildItemListPanel(canvas, kBoardSide);
  const Placement listPlace = Pinned({0, 0.5f}, {ItemListPanel::kListWidth, kBoardSide}, {kListLeft, 0});
  list.root->transform().SetAnchors(listPlace.anchorMin, listPlace.anchorMax);
  list.root->transform().SetPivot(listPlace.pivot);
  list.root->transform().SetAnchoredPosition(listPlace.anchoredPosition);
  PlaceWhenCompact(*list.root, Pinned({0, 0.5f}, {ItemListPanel::kListWidth, kCompactListHeight}, {kCompactListLeft, 0}),
                   kCompactListScale);
  // The list left of the board as built; the player's choice of side is applied at Awake.
  auto& listSide = *canvas.AddComponent<ListSide>();
  listSide.list = list.root;
  listSide.board = &boardArea;
  const MainMenuPanel menu = BuildMainMenu(canvas, languages);
  const StarInfoPanel stars = BuildStarInfoPanel(canvas);
  engine::GameObject& designer = AddFilledChild(canvas, "DesignerPanel");
  ObjectPoolScript& buttonPool = AddItemButtonPool(canvas);
  const BoardPanel board = BuildBoardPanel(canvas, boardArea);
  BuildDeadEndNotice(boardArea, board);
  // Built in every run: the board binds the panel's editor switch at its start-up.
  BuildDesignerPanel(designer, board, list, itemDatabase);
  designer.SetActive(options.designer);
  gameManager._SaveNoticeUI = &BuildSaveNoticePanel(canvas);
  BuildFocusLayer(canvas, board, list);
  // The held block is drawn above everything else on the canvas.
  board.dragParent->SetAsLastSibling();

  auto& dailyPuzzle = *flow.AddComponent<DailyPuzzle>();
  dailyPuzzle.board = board.board;
  dailyPuzzle._ObjDone = menu.dailyPuzzleDone;
  gameManager._DailyPuzzle = &dailyPuzzle;

  gameManager._MainUI = menu.menu;
  gameManager._StarInfoUI = stars.panel;
  gameManager._AudioSource = &music;
  menu.menu->_TextStarInfo = stars.balance;

  ConnectListToBoard(list, board, buttonPool);
#ifndef NDEBUG
  audit.moves = board.moves;
#endif
}
