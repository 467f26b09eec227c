#include "Scene/StarInfoPanel.h"

#include "Scene/ScreenParts.h"
#include "Script/UI/StarInfoUI.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"

StarInfoPanel BuildStarInfoPanel(engine::GameObject& canvas) {
  StarInfoPanel out;
  engine::GameObject& root =
      AddPlacedChild(canvas, "StarInfoUI", Pinned({1, 1}, kStarPanelSize, {-kStarPanelMargin, -kStarPanelMargin}));
  out.panel = root.AddComponent<StarInfoUI>();
  // Above the screens' backdrops: the balance stays readable while buying a background.
  auto& layer = *root.AddComponent<engine::SortingLayer>();
  layer.SetOverrideSorting(true);
  layer.SetSortingOrder(kStarPanelSortingOrder);

  engine::GameObject& pill = AddPlacedChild(root, "ImageBg", Pinned({0, 0.5f}, {192, 96}));
  AddImage(pill, "Image/ui/panel");
  AddPicture(pill, "Star", "Image/ui/star", Pinned({0, 0.5f}, {64, 64}, {16, 0}));
  engine::GameObject& balance = AddPlacedChild(pill, "TextStarInfo", {{0, 0}, {1, 1}, {0, 0}, {88, 8}, {-104, -16}});
  out.balance = &AddLabel(balance, 46, engine::TextAlignX::Left);
  out.balance->SetBold(true);

  constexpr float buttonSide = 96;
  AddButton(root, "ButtonAddStar", Pinned({1, 0.5f}, {buttonSide, buttonSide}), {.icon = "Image/ui/plus", .round = true});
  // On a phone the panel moves to the top left corner, where the play screen's toolbar sits
  // under it, and grows so that "+" takes a finger.
  PlaceWhenCompact(root, Pinned({0, 1}, kStarPanelSize, {20, -20}), CompactScaleFor(buttonSide));
  return out;
}
