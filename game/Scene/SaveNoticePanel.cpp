/*
 * Builds the save warning as a root that carries the SaveNoticeUI component and a hidden banner
 * child, and hands the component its close button and banner.
 */
#include "Scene/SaveNoticePanel.h"

#include "Scene/ScreenParts.h"
#include "Script/UI/SaveNoticeUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"

namespace {

constexpr engine::Vector2 kBannerSize{1100, 128};
constexpr float kInset = 20;
constexpr engine::Vector2 kCloseSize{220, ScreenStyle::kButtonHeight};
constexpr int kNoticeSortingOrder = 20;  // above the tutorial's hand and every screen

}  // namespace

SaveNoticeUI& BuildSaveNoticePanel(engine::GameObject& canvas) {
  engine::GameObject& root = AddFilledChild(canvas, "SaveNoticeUI");
  auto& notice = *root.AddComponent<SaveNoticeUI>();

  engine::GameObject& banner = AddCard(root, "Banner", Pinned({0.5f, 0}, kBannerSize, {0, 10}));
  auto& layer = *banner.AddComponent<engine::SortingLayer>();
  // The sorting order below is meant to apply to the banner itself rather than follow its place in
  // the canvas.
  layer.SetOverrideSorting(true);
  layer.SetSortingOrder(kNoticeSortingOrder);
  // The width gives up three insets and the button: 1100 - 60 - 220 = 820, so text spans 20 to 840
  // and the button starts at 860.
  const Placement textPlace{{0, 0}, {1, 1}, {0, 0.5f}, {kInset, 0}, {-3 * kInset - kCloseSize.x, -2 * kInset}};
  AddCaption(AddPlacedChild(banner, "TextNotice", textPlace), "Progress cannot be saved", ScreenStyle::kBodySize,
             engine::TextAlignX::Left)
      .SetWrap(true);
  notice._BtnClose = &AddButton(banner, "ButtonClose", Pinned({1, 0.5f}, kCloseSize, {-kInset, 0}),
                                {.captionKey = "Close", .primary = true});
  notice._ObjBanner = &banner;
  // Only the banner is switched off; the root with the component stays active.
  banner.SetActive(false);
  return notice;
}
