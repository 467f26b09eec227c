// "UI/GuideUI": a dim layer over the whole screen that keeps the pointer from everything the
// tutorial has not moved above it, the pulsing highlight of the drop area, the pointing hand,
// the hint in a light bubble, the closing words and the Play button of the last step. The
// tutorial moves each of these to where its step needs it.
#include "Scene/ScreenParts.h"
#include "Scene/ScreenTemplates.h"
#include "Script/UI/GuideUI.h"
#include "Script/UI/IamgeTip.h"
#include "Script/UI/LocalizedCaption.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"

namespace {

constexpr engine::Vector2 kTargetSize{400, 300};
// The hint sits beside the item button in steps 1 and 2 and above Play in step 3. Narrow
// enough to end before the highlighted columns, and hung a little below its anchor point so
// that beside the button it stays clear of the highlighted rows, while above Play it clears
// the button.
constexpr engine::Vector2 kTipSize{440, 124};
constexpr engine::Vector2 kTipPivot{0.5f, 0.75f};
constexpr float kTipTextSize = 36;
constexpr engine::Vector2 kDoneSize{900, 124};
// The hint keeps this far off the bubble's edge.
constexpr engine::Vector2 kBubblePadding{22, 10};
constexpr float kDoneTextSize = 34;
constexpr engine::Vector2 kPlaySize{400, 128};
constexpr engine::Vector2 kSkipSize{220, 96};
constexpr engine::Vector2 kHandSize{120, 120};
// The hand slides onto the slots lifted into the screen after it: a layer of its own keeps it
// above them, and below the tutorial's block (order 11) while that is dragged.
constexpr int kHandSortingOrder = 10;

// Text the game writes, on a light bubble of its own so it reads over the dim layer.
engine::Text& AddBubbleText(engine::GameObject& object, float fontSize) {
  AddImage(object, "Image/ui/panel").raycastTarget = false;
  engine::Text& label = AddLabel(object, fontSize);
  label.SetWrap(true);
  label.SetPadding(kBubblePadding);
  return label;
}

}  // namespace

std::unique_ptr<engine::GameObject> BuildGuideTemplate() {
  auto root = MakeModalScreenRoot("GuideUI");
  auto& guide = *root->AddComponent<GuideUI>();

  // Lies over the slots it highlights, so it must let the pointer through to them.
  engine::GameObject& target = AddPlacedChild(*root, "ImageTargetArea", Centered(kTargetSize));
  AddImage(target, "Image/ui/highlight").raycastTarget = false;
  target.AddComponent<IamgeTip>();

  engine::GameObject& tip1 = AddPlacedChild(*root, "TextTip1", Centered(kTipSize));
  tip1.transform().SetPivot(kTipPivot);
  guide._TextTip1 = &AddBubbleText(tip1, kTipTextSize);
  guide._TextTip1->SetBold(true);
  // Hung under the bubble's right end, where it goes with the bubble; it grows downwards.
  engine::Button& skip =
      AddButton(tip1, "ButtonSkip", {{1, 0}, {1, 0}, {1, 1}, {0, -12}, kSkipSize}, {.captionKey = "Skip"});
  ScaleWhenCompact(skip.gameObject(), CompactScaleFor(kSkipSize.y));  // a finger's size on a phone

  engine::GameObject& tip2 = AddPlacedChild(*root, "TextTip2", Centered(kDoneSize, {0, -300}));
  guide._TextTip2 = &AddBubbleText(tip2, kDoneTextSize);
  tip2.AddComponent<LocalizedCaption>()->key = "Tutorial done";

  engine::GameObject& play =
      AddButton(*root, "ButtonPlay", Centered(kPlaySize), {.icon = "Image/ui/play", .captionKey = "Play", .primary = true})
          .gameObject();
  PlaceWhenCompact(play, Centered({kPlaySize.x, ScreenStyle::kCompactTouch}));

  guide._ImageHand = &AddPicture(*root, "ImageHand", "Image/ui/hand", Centered(kHandSize));
  auto& handLayer = *guide._ImageHand->gameObject().AddComponent<engine::SortingLayer>();
  handLayer.SetOverrideSorting(true);
  handLayer.SetSortingOrder(kHandSortingOrder);
  return root;
}
