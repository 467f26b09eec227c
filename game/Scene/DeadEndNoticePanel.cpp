/*
 * Builds the notice's banner with its text and two buttons, and hands them to the DeadEndNoticeUI
 * component along with the board and its moves. The component sits on the root, while only the
 * banner below it is switched off at the end, so the notice starts hidden. Root and buttons each
 * get a second placement for compact screens; the banner is stretched over the root and follows
 * its size.
 */
#include "Scene/DeadEndNoticePanel.h"

#include "Scene/BoardPanel.h"
#include "Scene/ScreenParts.h"
#include "Script/UI/DeadEndNoticeUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace {

// The strip between the board's top edge and the screen's, clear of the star panel.
constexpr engine::Vector2 kBannerSize{820, 116};
constexpr float kGap = 6;
constexpr float kInset = 10;
constexpr engine::Vector2 kButtonSize{214, 96};
// On a phone the board sits lower and leaves a taller strip: the buttons take a finger there.
constexpr engine::Vector2 kCompactBannerSize{kBannerSize.x, ScreenStyle::kCompactTouch + 2 * kInset};
// Only the height differs from kButtonSize. The text has a single placement for both layouts,
// which relies on button and banner widths staying equal in the two.
constexpr engine::Vector2 kCompactButtonSize{kButtonSize.x, ScreenStyle::kCompactTouch};

}  // namespace

DeadEndNoticeUI& BuildDeadEndNotice(engine::GameObject& boardArea, const BoardPanel& board) {
  // The offset is the banner's own height plus the gap, 116 + 6 = 122, so it must change with the
  // height, as the compact placement's does.
  engine::GameObject& root = AddPlacedChild(boardArea, "DeadEndNoticeUI", Pinned({0.5f, 1}, kBannerSize, {0, kBannerSize.y + kGap}));
  PlaceWhenCompact(root, Pinned({0.5f, 1}, kCompactBannerSize, {0, kCompactBannerSize.y + kGap}));
  auto& notice = *root.AddComponent<DeadEndNoticeUI>();
  notice.board = board.board;
  notice.moves = board.moves;

  engine::GameObject& banner = AddCard(root, "DeadEndNotice", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // Two buttons with an inset after each and one before them: 2 * 214 + 3 * 10 = 458. The text
  // starts at 20 and is 820 - 20 - 458 = 342 wide, so it ends at 362, short of the buttons.
  const float buttonsWidth = 2 * kButtonSize.x + 3 * kInset;
  const Placement textPlace{{0, 0}, {1, 1}, {0, 0.5f}, {2 * kInset, 0}, {-2 * kInset - buttonsWidth, -2 * kInset}};
  notice._TextNotice = &AddCaption(AddPlacedChild(banner, "TextNotice", textPlace), "Dead end", ScreenStyle::kBodySize,
                                   engine::TextAlignX::Left);
  notice._TextNotice->SetWrap(true);
  notice._BtnTip = &AddButton(banner, "ButtonDeadEndTip", Pinned({1, 0.5f}, kButtonSize, {-kInset, 0}),
                              {.captionKey = "Tip", .primary = true});
  notice._BtnUndo = &AddButton(banner, "ButtonDeadEndUndo", Pinned({1, 0.5f}, kButtonSize, {-2 * kInset - kButtonSize.x, 0}),
                               {.captionKey = "Undo"});
  PlaceWhenCompact(notice._BtnTip->gameObject(), Pinned({1, 0.5f}, kCompactButtonSize, {-kInset, 0}));
  PlaceWhenCompact(notice._BtnUndo->gameObject(),
                   Pinned({1, 0.5f}, kCompactButtonSize, {-2 * kInset - kCompactButtonSize.x, 0}));
  notice._ObjBanner = &banner;
  banner.SetActive(false);
  return notice;
}
