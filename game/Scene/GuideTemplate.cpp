// "UI/GuideUI": the tutorial's layer over the whole screen, its pulsing highlight of the drop
// area, the pointing hand, the hint texts and the Play button of the last step. The tutorial
// moves each of these to where its step needs it.
#include "Scene/ScreenParts.h"
#include "Scene/ScreenTemplates.h"
#include "Script/UI/GuideUI.h"
#include "Script/UI/IamgeTip.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

std::unique_ptr<engine::GameObject> BuildGuideTemplate() {
  auto root = MakeModalScreenRoot("GuideUI");
  auto& guide = *root->AddComponent<GuideUI>();

  engine::GameObject& target = AddPlacedChild(*root, "ImageTargetArea", Centered({400, 300}));
  AddImage(target, "Image/ui/highlight").raycastTarget = false;
  target.AddComponent<IamgeTip>();

  engine::GameObject& tip1 = AddPlacedChild(*root, "TextTip1", Centered({640, 160}, {0, 200}));
  guide._TextTip1 = &AddLabel(tip1, 40);
  guide._TextTip1->SetColor(ScreenStyle::kInkOnPrimary);
  guide._TextTip1->SetBold(true);
  guide._TextTip1->SetWrap(true);

  engine::GameObject& tip2 = AddPlacedChild(*root, "TextTip2", Centered({900, 120}, {0, -300}));
  AddCaption(tip2, "Tutorial done", 34).SetColor(ScreenStyle::kInkOnPrimary);
  guide._TextTip2 = tip2.GetComponent<engine::Text>();
  guide._TextTip2->SetWrap(true);

  AddButton(*root, "ButtonPlay", Centered({400, 128}), {.icon = "Image/ui/play", .captionKey = "Play", .primary = true});

  guide._ImageHand = &AddPicture(*root, "ImageHand", "Image/ui/hand", Centered({120, 120}, {0, -140}));
  return root;
}
