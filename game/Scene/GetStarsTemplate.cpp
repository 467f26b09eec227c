// "UI/GetStarsUI": a card that says how stars are earned (a level's reward, the daily reward),
// with today's reward state, the button that collects it and a close button.
#include "Scene/ScreenParts.h"
#include "Scene/ScreenTemplates.h"
#include "Script/UI/GetStarsUI.h"
#include "engine/Ui/Text.h"

namespace {

constexpr engine::Vector2 kCardSize{1000, 720};
constexpr float kInset = 56;
constexpr float kLineWidth = kCardSize.x - 2 * kInset;

// One way of earning stars: its icon and its sentence.
void AddWay(engine::GameObject& card, const char* name, const char* icon, const char* key, float top) {
  engine::GameObject& row = AddPlacedChild(card, name, Pinned({0.5f, 1}, {kLineWidth, 110}, {0, -top}));
  AddPicture(row, "Icon", icon, Pinned({0, 0.5f}, {64, 64}));
  AddCaption(AddPlacedChild(row, "Text", {{0, 0}, {1, 1}, {0, 0}, {88, 0}, {-88, 0}}), key, ScreenStyle::kBodySize,
             engine::TextAlignX::Left)
      .SetWrap(true);
}

}  // namespace

std::unique_ptr<engine::GameObject> BuildGetStarsTemplate() {
  auto root = MakeModalScreenRoot("GetStarsUI");
  root->AddComponent<GetStarsUI>();
  engine::GameObject& card = AddCard(*root, "Card", Centered(kCardSize));
  AddCaption(AddPlacedChild(card, "TextTitle", Pinned({0.5f, 1}, {kLineWidth, 90}, {0, -36})), "Get stars",
             ScreenStyle::kTitleSize)
      .SetBold(true);
  AddWay(card, "WayLevel", "Image/ui/star", "Rules 2", 150);
  AddWay(card, "WayDaily", "Image/ui/gift", "Rules 3", 270);
  engine::Text& daily =
      AddLabel(AddPlacedChild(card, "TextDaily", Pinned({0.5f, 1}, {kLineWidth, 80}, {0, -400})), ScreenStyle::kBodySize);
  daily.SetWrap(true);
  daily.SetBold(true);

  const float buttonY = 48;
  AddButton(card, "ButtonCollect", Pinned({0, 0}, {400, ScreenStyle::kButtonHeight}, {kInset, buttonY}),
            {.icon = "Image/ui/gift", .captionKey = "Collect", .primary = true});
  AddButton(card, "ButtonClose", Pinned({1, 0}, {340, ScreenStyle::kButtonHeight}, {-kInset, buttonY}),
            {.captionKey = "Close"});
  // On a phone the whole screen grows until its smallest control takes a finger.
  ScaleWhenCompact(*root, CompactScaleFor(ScreenStyle::kButtonHeight));
  return root;
}
