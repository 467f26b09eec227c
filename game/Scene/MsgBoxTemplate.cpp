// "UI/MsgBoxUI": a card with the title, the body under it, the rules panel, the button that
// leads to stars and the close button. The body shows by default; the box's type hides what it
// does not use.
#include <array>

#include "Scene/ScreenParts.h"
#include "Scene/ScreenTemplates.h"
#include "Script/UI/MsgBoxUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/VerticalLayoutGroup.h"

namespace {

constexpr engine::Vector2 kCardSize{1000, 660};
constexpr float kInset = 48;
constexpr std::array<const char*, 4> kRules = {"Rules 1", "Rules 2", "Rules 3", "Rules 4"};

// One line of the rules with a star in front of it.
void AddRule(engine::GameObject& info, const char* key) {
  engine::GameObject& row = *info.AddChild(key);
  row.transform().SetSizeDelta({kCardSize.x - 2 * kInset, 84});
  AddPicture(row, "Bullet", "Image/ui/star", Pinned({0, 0.5f}, {40, 40}, {0, 0}));
  engine::GameObject& text = AddPlacedChild(row, "Text", {{0, 0}, {1, 1}, {0, 0}, {60, 0}, {-60, 0}});
  AddCaption(text, key, ScreenStyle::kBodySize, engine::TextAlignX::Left).SetWrap(true);
}

}  // namespace

std::unique_ptr<engine::GameObject> BuildMsgBoxTemplate() {
  auto root = MakeModalScreenRoot("MsgBoxUI");
  auto& box = *root->AddComponent<MsgBoxUI>();
  engine::GameObject& card = AddCard(*root, "Card", Centered(kCardSize));

  engine::GameObject& title = AddPlacedChild(card, "TextTitle", Pinned({0.5f, 1}, {kCardSize.x - 2 * kInset, 100}, {0, -32}));
  box._TextTitle = &AddLabel(title, ScreenStyle::kTitleSize);
  box._TextTitle->SetBold(true);

  const Placement middle{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * kInset, -320}};
  engine::GameObject& body =
      AddPlacedChild(card, "TextContext", Pinned({0.5f, 1}, {kCardSize.x - 2 * kInset, 200}, {0, -150}));
  box._TextContext = &AddLabel(body, ScreenStyle::kBodySize + 4);
  box._TextContext->SetWrap(true);

  engine::GameObject& info = AddPlacedChild(card, "Info", middle);
  auto& rules = *info.AddComponent<engine::VerticalLayoutGroup>();
  rules.childAlignment = engine::TextAnchor::MiddleLeft;
  rules.childForceExpandWidth = false;
  rules.childForceExpandHeight = false;
  rules.spacing = 4;
  for (const char* key : kRules) AddRule(info, key);
  box._ObjInfo = &info;

  // Under the body when the stars are used up; the rules take its place otherwise.
  box._BtnAd = &AddButton(card, "ButtonAd", Pinned({0.5f, 0}, {460, ScreenStyle::kButtonHeight + 16}, {0, 168}),
                          {.icon = "Image/ui/star", .captionKey = "Get stars"});
  box._BtnButtonClose = &AddButton(card, "ButtonClose", Pinned({0.5f, 0}, {340, ScreenStyle::kButtonHeight}, {0, 40}),
                                   {.captionKey = "Close", .primary = true});
  // On a phone the whole screen grows until its smallest control takes a finger.
  ScaleWhenCompact(*root, CompactScaleFor(ScreenStyle::kButtonHeight));
  return root;
}
