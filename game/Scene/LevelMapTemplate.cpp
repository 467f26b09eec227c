// "UI/LevelMapUI": a card with the heading over a grid of every level, each tile its number
// over its best stars (or a lock), eight to a row, and the button back to the menu. The tiles
// are a finger wide on a phone as they are.
#include <string>

#include "Rules/LevelProgress.h"
#include "Rules/LevelRules.h"
#include "Scene/ScreenParts.h"
#include "Scene/ScreenTemplates.h"
#include "Scene/StarInfoPanel.h"
#include "Script/GameFlow.h"
#include "Script/UI/LevelMapTile.h"
#include "Script/UI/LevelMapUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace {

constexpr int kColumns = 8;
constexpr engine::Vector2 kTileSize{150, 136};
constexpr float kTileGap = 18;
constexpr float kStarSize = 32;
constexpr float kStarGap = 4;
constexpr float kTitleHeight = 70;
constexpr float kPadding = 32;
constexpr float kGapBelowTitle = 16;
constexpr float kGapAboveButton = 24;
constexpr float kBackButtonHeight = kTileSize.y;  // a finger wide on a phone too

constexpr int kRows = (rules::kLevelCount + kColumns - 1) / kColumns;
constexpr engine::Vector2 kGridSize{kColumns * kTileSize.x + (kColumns - 1) * kTileGap,
                                    kRows * kTileSize.y + (kRows - 1) * kTileGap};
constexpr engine::Vector2 kCardSize{kGridSize.x + 2 * kPadding, 2 * kPadding + kTitleHeight + kGapBelowTitle + kGridSize.y +
                                                                  kGapAboveButton + kBackButtonHeight};
constexpr float kGridTop = kPadding + kTitleHeight + kGapBelowTitle;
// The card as tall as the screen, so it moves left of the star panel, a gap from it. On a phone
// the panel sits at the other corner and the wider screen leaves the card its centre.
constexpr float kGapToStarPanel = 16;
constexpr float kCardShift = engine::Canvas::kReferenceResolution.x / 2 - kStarPanelLeftOfRightEdge - kGapToStarPanel -
                             kCardSize.x / 2;
static_assert(kCardShift < 0 && kCardSize.x / 2 - kCardShift <= engine::Canvas::kReferenceResolution.x / 2,
              "the card fits left of the star panel");

// The tile of `level`, from the grid's upper left corner.
Placement TilePlace(int32_t level) {
  const int index = level - 1;
  return Pinned({0, 1}, kTileSize, {(index % kColumns) * (kTileSize.x + kTileGap), -(index / kColumns) * (kTileSize.y + kTileGap)});
}

void AddTile(engine::GameObject& grid, int32_t level) {
  engine::Button& button = AddButton(grid, "ButtonLevel" + std::to_string(level), TilePlace(level), {});
  engine::GameObject& object = button.gameObject();
  object.AddComponent<engine::CanvasGroup>();  // fades a locked tile as a whole
  auto& tile = *object.AddComponent<LevelMapTile>();
  tile.level = level;
  tile.button = &button;
  tile.number = &AddLabel(AddPlacedChild(object, "TextNumber", Pinned({0.5f, 1}, {kTileSize.x - 16, 64}, {0, -12})), 46);
  tile.number->SetText(std::to_string(level));
  tile.number->SetBold(true);

  const float rowWidth = rules::kLevelReward * kStarSize + (rules::kLevelReward - 1) * kStarGap;
  engine::GameObject& row = AddPlacedChild(object, "Stars", Pinned({0.5f, 0}, {rowWidth, kStarSize}, {0, 18}));
  tile.starRow = &row;
  for (int i = 0; i < rules::kLevelReward; ++i) {
    tile.stars[static_cast<size_t>(i)] = &AddPicture(
        row, "Star", "Image/ui/star_empty", Pinned({0, 0.5f}, {kStarSize, kStarSize}, {i * (kStarSize + kStarGap), 0}));
  }
  tile.lock = &AddPicture(object, "Lock", "Image/ui/lock", Pinned({0.5f, 0}, {40, 40}, {0, 14}));
}

}  // namespace

std::unique_ptr<engine::GameObject> BuildLevelMapTemplate() {
  auto root = MakeModalScreenRoot("LevelMapUI");
  auto& map = *root->AddComponent<LevelMapUI>();
  engine::GameObject& card = AddCard(*root, "Card", Centered(kCardSize, {kCardShift, 0}));
  PlaceWhenCompact(card, Centered(kCardSize));
  engine::GameObject& title = AddPlacedChild(card, "TextTitle", Pinned({0.5f, 1}, {kGridSize.x, kTitleHeight}, {0, -kPadding}));
  AddCaption(title, "Levels", ScreenStyle::kTitleSize).SetBold(true);
  engine::GameObject& grid = AddPlacedChild(card, "Grid", Pinned({0.5f, 1}, kGridSize, {0, -kGridTop}));
  for (int32_t level = 1; level <= rules::kLevelCount; ++level) AddTile(grid, level);
  map._BtnBack = &AddButton(card, "ButtonBack", Pinned({0.5f, 0}, {420, kBackButtonHeight}, {0, kPadding}),
                            {.icon = "Image/ui/home", .captionKey = "Back to menu"});
  return root;
}
