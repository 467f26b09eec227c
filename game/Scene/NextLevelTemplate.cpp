// "UI/NextLevelUI": a card under a large star badge with the heading, the finished level's
// title, a row of three star outlines that the reward's stars fill from the left, the reward in
// words, and the Replay and Next Level buttons.
#include "Scene/ScreenParts.h"
#include "Rules/Stars.h"
#include "Scene/ScreenTemplates.h"
#include "Script/UI/NextLevelUI.h"
#include "Script/UI/WinFlourish.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/Text.h"

namespace {

constexpr engine::Vector2 kCardSize{900, 640};
constexpr float kStarSize = 120;
constexpr float kStarSpacing = 28;
constexpr float kRowWidth = rules::kLevelReward * kStarSize + (rules::kLevelReward - 1) * kStarSpacing;

// The star row's layout; the outlines and the reward's stars share it, so they line up.
void AddStarRowLayout(engine::GameObject& row) {
  auto& layout = *row.AddComponent<engine::HorizontalLayoutGroup>();
  layout.childAlignment = engine::TextAnchor::MiddleLeft;
  layout.spacing = kStarSpacing;
  layout.childControlWidth = true;
  layout.childControlHeight = true;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;
}

void SizeForRow(engine::GameObject& star) {
  auto& size = *star.AddComponent<engine::LayoutElement>();
  size.SetPreferredWidth(kStarSize);
  size.SetPreferredHeight(kStarSize);
}

}  // namespace

std::unique_ptr<engine::GameObject> BuildNextLevelTemplate() {
  // The screen's parts are the root's own children at the paths the screen looks up; the card
  // is drawn first, behind them.
  auto root = MakeModalScreenRoot("NextLevelUI");
  root->AddComponent<NextLevelUI>();
  root->AddComponent<WinFlourish>();  // after the screen, whose Start makes the stars it shows
  constexpr float cardTop = kCardSize.y / 2 - 40;
  constexpr float contentWidth = kCardSize.x - 96;
  AddCard(*root, "Card", Centered(kCardSize, {0, cardTop - kCardSize.y / 2}));

  engine::GameObject& heading = AddPlacedChild(*root, "TextHeading", Centered({contentWidth, 90}, {0, cardTop - 140}));
  AddCaption(heading, "Level complete", ScreenStyle::kTitleSize).SetBold(true);
  AddLabel(AddPlacedChild(*root, "TextTitle", Centered({contentWidth, 64}, {0, cardTop - 218})), 40);

  const Placement row = Centered({kRowWidth, kStarSize}, {0, cardTop - 330});
  engine::GameObject& outlines = AddPlacedChild(*root, "StarSlots", row);
  AddStarRowLayout(outlines);
  for (int i = 0; i < rules::kLevelReward; ++i) {
    engine::Image& outline = AddImage(*outlines.AddChild("StarOutline"), "Image/ui/star_empty");
    outline.raycastTarget = false;
    SizeForRow(outline.gameObject());
  }
  AddStarRowLayout(AddPlacedChild(*root, "StarInfo", row));
  AddLabel(AddPlacedChild(*root, "TextReward", Centered({contentWidth, 56}, {0, cardTop - 432})), 36).SetBold(true);

  engine::GameObject& bottom =
      AddPlacedChild(*root, "Bottom", Centered({contentWidth, 120}, {0, cardTop - kCardSize.y + 44 + 60}));
  AddButton(bottom, "ButtonReplay", Pinned({0, 0.5f}, {370, ScreenStyle::kButtonHeight + 8}),
            {.icon = "Image/ui/retry", .captionKey = "Replay"});
  AddButton(bottom, "ButtonNextLevel", Pinned({1, 0.5f}, {420, ScreenStyle::kButtonHeight + 8}),
            {.icon = "Image/ui/play", .captionKey = "Next Level", .primary = true});

  // The pattern of the reward's stars, shown as a badge over the card's top edge; the row sizes
  // its copies.
  engine::Image& badge = AddImage(AddPlacedChild(*root, "ImageStar", Centered({200, 200}, {0, cardTop + 30})),
                                  "Image/ui/star");
  badge.raycastTarget = false;
  badge.preserveAspect = true;
  SizeForRow(badge.gameObject());
  // On a phone the whole screen grows until its smallest control takes a finger.
  ScaleWhenCompact(*root, CompactScaleFor(ScreenStyle::kButtonHeight + 8));
  return root;
}
