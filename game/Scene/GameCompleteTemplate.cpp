// "UI/GameCompleteUI": a card under a large star badge with the congratulations, the levels
// finished, the player's stars and the button back to the menu.
#include "Scene/ScreenParts.h"
#include "Scene/ScreenTemplates.h"
#include "Script/UI/GameCompleteUI.h"
#include "engine/Ui/Text.h"

namespace {

constexpr engine::Vector2 kCardSize{960, 640};
constexpr float kLineWidth = kCardSize.x - 112;

}  // namespace

std::unique_ptr<engine::GameObject> BuildGameCompleteTemplate() {
  auto root = MakeModalScreenRoot("GameCompleteUI");
  root->AddComponent<GameCompleteUI>();
  engine::GameObject& card = AddCard(*root, "Card", Centered(kCardSize, {0, -40}));
  AddPicture(card, "ImageBadge", "Image/ui/star", Pinned({0.5f, 1}, {200, 200}, {0, 80}));
  AddCaption(AddPlacedChild(card, "TextTitle", Pinned({0.5f, 1}, {kLineWidth, 90}, {0, -140})), "Congratulations",
             ScreenStyle::kTitleSize)
      .SetBold(true);
  AddLabel(AddPlacedChild(card, "TextBody", Pinned({0.5f, 1}, {kLineWidth, 70}, {0, -235})), ScreenStyle::kBodySize + 4)
      .SetWrap(true);

  engine::GameObject& stars = AddPlacedChild(card, "Stars", Pinned({0.5f, 1}, {kLineWidth, 110}, {0, -320}));
  AddCaption(AddPlacedChild(stars, "TextCaption", Pinned({0.5f, 1}, {kLineWidth, 44})), "Your stars", ScreenStyle::kBodySize);
  AddPicture(stars, "Icon", "Image/ui/star", Pinned({0.5f, 0}, {60, 60}, {-56, 2}));
  engine::Text& count =
      AddLabel(AddPlacedChild(stars, "TextStars", Pinned({0.5f, 0}, {200, 64}, {80, 0})), 52, engine::TextAlignX::Left);
  count.SetBold(true);

  AddButton(card, "ButtonMenu", Pinned({0.5f, 0}, {420, ScreenStyle::kButtonHeight + 8}, {0, 48}),
            {.icon = "Image/ui/home", .captionKey = "Back to menu", .primary = true});
  // On a phone the whole screen grows until its smallest control takes a finger.
  ScaleWhenCompact(*root, CompactScaleFor(ScreenStyle::kButtonHeight + 8));
  return root;
}
