// "UI/FaceUI": a card with the twelve thumbnails in a 4 × 3 grid, the info text and the open
// button below them and a close button in its corner. The cell pattern sits in the grid.
#include "Scene/ScreenParts.h"
#include "Rules/Stars.h"
#include "Scene/ScreenTemplates.h"
#include "Script/UI/FaceCell.h"
#include "Script/UI/FaceUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace {

constexpr engine::Vector2 kCardSize{1440, 880};
constexpr float kCompactShift = 40;  // right on a phone, clear of the star panel in the top left corner
// Low enough that the star panel in the top right corner stays clear of the close button.
constexpr float kCardCentreY = -50;
constexpr engine::Vector2 kCellSize{312, 176};  // 16:9 thumbnails with a frame
constexpr float kCellSpacing = 24;
constexpr int kColumns = 4;
// Width of the dark panel left visible around the thumbnail and its lock shade.
constexpr float kFrame = 6;
constexpr engine::Color kLockShade{0.1f, 0.12f, 0.18f, 0.45f};

FaceCell& AddCellPattern(engine::GameObject& content) {
  engine::GameObject& cell = *content.AddChild("FaceCell");
  cell.transform().SetSizeDelta(kCellSize);
  AddImage(cell, "Image/ui/panel_dark");
  auto& face = *cell.AddComponent<FaceCell>();

  engine::GameObject& choose = AddFilledChild(cell, "ButtonChangeGameBg", kFrame);
  face._ImgBgCell = &AddImage(choose, "");
  auto& button = *choose.AddComponent<engine::Button>();
  button.targetGraphic = face._ImgBgCell;

  // Locked: the lock over the dimmed picture and its price beneath.
  engine::GameObject& lock = AddFilledChild(cell, "ImageLock", kFrame);
  face._ImgLock = &AddImage(lock, "", kLockShade);
  face._ImgLock->raycastTarget = false;
  AddPicture(lock, "Icon", "Image/ui/lock", Centered({72, 72}, {0, 18}));
  engine::GameObject& price = AddPlacedChild(lock, "Price", Pinned({0.5f, 0}, {120, 48}, {0, 8}));
  AddImage(price, "Image/ui/panel").raycastTarget = false;
  AddPicture(price, "Star", "Image/ui/star", Pinned({0, 0.5f}, {34, 34}, {12, 0}));
  AddLabel(AddPlacedChild(price, "TextPrice", {{0, 0}, {1, 1}, {0, 0}, {50, 4}, {-62, -8}}), 32, engine::TextAlignX::Left)
      .SetText(std::to_string(rules::kBackgroundPrice));

  // Open: a badge that says whether the picture is the one in use.
  engine::GameObject& badge = AddPlacedChild(cell, "Badge", Pinned({0, 0}, {200, 46}, {kFrame + 8, kFrame + 8}));
  AddImage(badge, "Image/ui/panel").raycastTarget = false;
  AddPicture(badge, "Check", "Image/ui/check", Pinned({0, 0.5f}, {30, 30}, {10, 0}));
  face._TextState = &AddCaption(AddPlacedChild(badge, "TextState", {{0, 0}, {1, 1}, {0, 0}, {46, 4}, {-56, -8}}), "", 26,
                                engine::TextAlignX::Left);

  // Shown by the gallery on the cell last chosen.
  engine::GameObject& chosen = AddFilledChild(cell, "ImageChosen", -10);
  AddImage(chosen, "Image/ui/highlight").raycastTarget = false;
  chosen.SetActive(false);
  return face;
}

}  // namespace

std::unique_ptr<engine::GameObject> BuildFaceTemplate() {
  auto root = MakeModalScreenRoot("FaceUI");
  auto& gallery = *root->AddComponent<FaceUI>();
  constexpr float cardTop = kCardCentreY + kCardSize.y / 2;
  constexpr float cardBottom = kCardCentreY - kCardSize.y / 2;
  constexpr float cardRight = kCardSize.x / 2;
  AddCard(*root, "Card", Centered(kCardSize, {0, kCardCentreY}));

  AddCaption(AddPlacedChild(*root, "TextHeading", Centered({kCardSize.x - 320, 90}, {0, cardTop - 68})), "Choose a background",
             ScreenStyle::kTitleSize)
      .SetBold(true);
  engine::GameObject& close = AddButton(*root, "ButtonClose", Centered({100, 100}, {cardRight - 76, cardTop - 68}),
                                       {.icon = "Image/ui/close", .round = true})
                                 .gameObject();
  // On a phone the thumbnails already take a finger; the close and open buttons grow.
  constexpr float compactSide = ScreenStyle::kCompactTouch;
  PlaceWhenCompact(close, Centered({compactSide, compactSide}, {cardRight - 24 - compactSide / 2, cardTop - 62}));

  const float gridWidth = kColumns * kCellSize.x + (kColumns - 1) * kCellSpacing;
  const float gridHeight = 3 * kCellSize.y + 2 * kCellSpacing;
  engine::GameObject& content =
      AddPlacedChild(*root, "Content", Centered({gridWidth, gridHeight}, {0, cardTop - 130 - gridHeight / 2}));
  auto& grid = *content.AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = kCellSize;
  grid.spacing = {kCellSpacing, kCellSpacing};
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = kColumns;
  gallery._ObjContent = &content;
  gallery._FaceCell = &AddCellPattern(content);

  const float bottomY = cardBottom + 36 + ScreenStyle::kButtonHeight / 2;
  gallery._TextInfo = &AddLabel(
      AddPlacedChild(*root, "TextInfo", Centered({860, ScreenStyle::kButtonHeight}, {-cardRight + 48 + 430, bottomY})),
      36, engine::TextAlignX::Left);
  gallery._BtnOpen = &AddButton(*root, "ButtonOpen", Centered({440, ScreenStyle::kButtonHeight}, {cardRight - 48 - 220, bottomY}),
                                {.icon = "Image/ui/star", .captionKey = "Open", .primary = true});
  PlaceWhenCompact(gallery._BtnOpen->gameObject(),
                   Centered({440, compactSide}, {cardRight - 48 - 220, cardBottom + 24 + compactSide / 2}));
  ShiftWhenCompact(*root, {kCompactShift, 0});
  return root;
}
