// "UI/GameToolUI": a column at the left edge of the play area with the level and its reward
// over the tip (with its price and the tips left), undo, redo, retry, backgrounds, music, get
// stars and menu buttons. On a phone the same parts sit two to a row in larger cells, under the star
// panel.
#include "Scene/ScreenParts.h"
#include "Scene/ScreenTemplates.h"
#include "Scene/StarInfoPanel.h"
#include "Script/UI/CompactForm.h"
#include "Script/UI/GameToolUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/VerticalLayoutGroup.h"

namespace {

constexpr engine::Vector2 kColumnSize{280, 1056};
constexpr float kInnerWidth = 248;
constexpr float kPadding = 16;
constexpr float kSpacing = 10;
constexpr engine::Vector2 kButtonSize{kInnerWidth, 90};
constexpr engine::Vector2 kTipButtonSize{kInnerWidth, 152};
constexpr engine::Vector2 kCompactCellSize{kInnerWidth, kTipButtonSize.y};
constexpr int kCompactColumns = 2;
constexpr float kRewardStarSize = 44;
constexpr float kRewardHeight = 80;
constexpr float kRewardCaptionHeight = 34;
constexpr float kTipInfoHeight = 40;

// "Reward" over one star for each star the level still pays, outlines for those tips took.
void AddReward(engine::GameObject& column, GameToolUI& tool) {
  engine::GameObject& reward = *column.AddChild("Reward");
  reward.transform().SetSizeDelta({kInnerWidth, kRewardHeight});
  // Caption and stars as one group about the middle, which stays together in a phone's taller cell.
  AddCaption(AddPlacedChild(reward, "TextCaption",
                            Centered({kInnerWidth, kRewardCaptionHeight}, {0, (kRewardHeight - kRewardCaptionHeight) / 2})),
             "Reward", 26);
  engine::GameObject& stars = AddPlacedChild(
      reward, "Stars", Centered({kInnerWidth, kRewardStarSize}, {0, -(kRewardHeight - kRewardStarSize) / 2}));
  auto& row = *stars.AddComponent<engine::HorizontalLayoutGroup>();
  row.childAlignment = engine::TextAnchor::MiddleCenter;
  row.spacing = 8;
  row.childForceExpandWidth = false;
  row.childForceExpandHeight = false;
  for (auto& star : tool._ImageRewardStars) {
    engine::GameObject& object = *stars.AddChild("Star");
    object.transform().SetSizeDelta({kRewardStarSize, kRewardStarSize});
    star = &AddImage(object, "Image/ui/star");
    star->preserveAspect = true;
    star->raycastTarget = false;
  }
}

// The tip button: its icon and caption above a line with the price in stars and the tips left.
engine::Button& AddTipButton(engine::GameObject& column, GameToolUI& tool) {
  engine::Button& tip = AddButton(column, "ButtonTip", Centered(kTipButtonSize), {.primary = true});
  engine::GameObject& object = tip.gameObject();
  AddPicture(object, "Icon", "Image/ui/bulb", Pinned({0.5f, 1}, {44, 44}, {0, -10}));
  engine::Text& caption =
      AddCaption(AddPlacedChild(object, "Text", Pinned({0.5f, 1}, {kInnerWidth - 32, 50}, {0, -52})), "Tip",
                 ScreenStyle::kButtonTextSize);
  caption.SetBold(true);
  caption.SetColor(ScreenStyle::kInkOnPrimary);

  engine::GameObject& info = AddPlacedChild(object, "TipInfo", Pinned({0.5f, 0}, {kInnerWidth - 24, kTipInfoHeight}, {0, 6}));
  AddPicture(info, "Star", "Image/ui/star", Pinned({0, 0.5f}, {30, 30}, {4, 0}));
  tool._TextTipPrice = &AddText(AddPlacedChild(info, "TextPrice", Pinned({0, 0.5f}, {50, kTipInfoHeight}, {40, 0})), "", 26,
                                engine::TextAlignX::Left);
  tool._TextTipsLeft = &AddText(AddPlacedChild(info, "TextTipsLeft", Pinned({1, 0.5f}, {140, kTipInfoHeight}, {-4, 0})), "",
                                26, engine::TextAlignX::Right);
  for (engine::Text* label : {tool._TextTipPrice.Get(), tool._TextTipsLeft.Get()}) {
    label->SetColor(ScreenStyle::kInkOnPrimary);
    label->SetBold(true);
  }
  return tip;
}

// On a phone: every part in a cell of the tip button's size, two to a row, the panel at the
// top left under the star panel.
void UseGridWhenCompact(engine::GameObject& root) {
  auto& grid = *root.AddComponent<engine::GridLayoutGroup>();
  grid.padding = {kPadding, kPadding, kPadding, kPadding};
  grid.spacing = {kSpacing, kSpacing};
  grid.cellSize = kCompactCellSize;
  grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = kCompactColumns;
  grid.SetEnabled(false);
  for (int i = 0; i < root.childCount(); ++i) {
    engine::GameObject& part = *root.GetChild(i);
    PlaceWhenCompact(part, Centered(kCompactCellSize));
  }
  const int rows = (root.childCount() + kCompactColumns - 1) / kCompactColumns;
  const engine::Vector2 size{kCompactColumns * kCompactCellSize.x + (kCompactColumns - 1) * kSpacing + 2 * kPadding,
                             rows * kCompactCellSize.y + (rows - 1) * kSpacing + 2 * kPadding};
  static_assert(kCompactColumns * kCompactCellSize.x + (kCompactColumns - 1) * kSpacing + 2 * kPadding == kCompactToolbarWidth);
  PlaceWhenCompact(root, Pinned({0, 1}, size, {20, -kCompactBelowStarPanel}));
  root.GetComponent<CompactForm>()->gridWhenCompact = true;
}

}  // namespace

std::unique_ptr<engine::GameObject> BuildGameToolTemplate() {
  // Not modal: the board and the list beside the column stay in play.
  auto root = std::make_unique<engine::GameObject>("GameToolUI");
  const Placement column = Pinned({0, 0.5f}, kColumnSize, {20, 0});
  root->transform().SetAnchors(column.anchorMin, column.anchorMax);
  root->transform().SetPivot(column.pivot);
  root->transform().SetSizeDelta(column.sizeDelta);
  root->transform().SetAnchoredPosition(column.anchoredPosition);
  AddImage(*root, "Image/ui/panel");
  auto& tool = *root->AddComponent<GameToolUI>();
  auto& layout = *root->AddComponent<engine::VerticalLayoutGroup>();
  layout.padding = {kPadding, kPadding, kPadding, kPadding};
  layout.spacing = kSpacing;
  layout.childAlignment = engine::TextAnchor::UpperCenter;
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;

  engine::GameObject& level = *root->AddChild("TextLevel");
  level.transform().SetSizeDelta({kInnerWidth, 70});
  tool._TextLevel = &AddLabel(level, 44);
  tool._TextLevel->SetBold(true);
  AddReward(*root, tool);

  const auto add = [&](const char* name, const char* icon, const char* key) {
    return &AddButton(*root, name, Centered(kButtonSize), {.icon = icon, .captionKey = key, .stacked = true});
  };
  tool._BtnShowNext = &AddTipButton(*root, tool);
  tool._BtnUndo = add("ButtonUndo", "Image/ui/undo", "Undo");
  tool._BtnRedo = add("ButtonRedo", "Image/ui/redo", "Redo");
  // Dimmed as a whole, icon and caption too, while there is nothing to undo or redo.
  for (engine::Button* history : {tool._BtnUndo.Get(), tool._BtnRedo.Get()}) history->gameObject().AddComponent<engine::CanvasGroup>();
  tool._BtnRetry = add("ButtonRetry", "Image/ui/retry", "Retry");
  tool._BtnFace = add("ButtonFace", "Image/ui/gallery", "Backgrounds");
  tool._BtnSound = add("ButtonSound", "Image/setting/setting_icon_sound_on", "Music");
  tool._ImageSound = tool._BtnSound->gameObject().FindChild("Icon")->GetComponent<engine::Image>();
  tool._BtnPlayAd = add("ButtonGetStars", "Image/ui/star", "Get stars");
  tool._BtnExit = add("ButtonExit", "Image/ui/home", "Menu");
  UseGridWhenCompact(*root);
  return root;
}
