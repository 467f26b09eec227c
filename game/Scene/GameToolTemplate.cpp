// "UI/GameToolUI": a column at the left edge of the play area with the level display over the
// tip, retry, background, sound, advert and menu buttons.
#include "Scene/ScreenParts.h"
#include "Scene/ScreenTemplates.h"
#include "Script/UI/GameToolUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/VerticalLayoutGroup.h"

namespace {

// Has to hold the level display and six buttons: 90 + 6 * 128 + 6 * 12 for the gaps is 930, and
// the padding of 20 above and below makes 970. Another button would need a taller column or
// smaller buttons.
constexpr engine::Vector2 kColumnSize{280, 1000};
constexpr engine::Vector2 kButtonSize{248, 128};

}  // namespace

std::unique_ptr<engine::GameObject> BuildGameToolTemplate() {
  // Not modal: the board and the list beside the column stay in play.
  auto root = std::make_unique<engine::GameObject>("GameToolUI");
  // The root has no parent to be placed in yet, so the placement is copied to its transform field
  // by field.
  const Placement column = Pinned({0, 0.5f}, kColumnSize, {20, 0});
  root->transform().SetAnchors(column.anchorMin, column.anchorMax);
  root->transform().SetPivot(column.pivot);
  root->transform().SetSizeDelta(column.sizeDelta);
  root->transform().SetAnchoredPosition(column.anchoredPosition);
  AddImage(*root, "Image/ui/panel");
  auto& tool = *root->AddComponent<GameToolUI>();
  auto& layout = *root->AddComponent<engine::VerticalLayoutGroup>();
  // The side padding of 16 leaves 280 - 32 = 248, exactly a button's width.
  layout.padding = {16, 16, 20, 20};
  layout.spacing = 12;
  layout.childAlignment = engine::TextAnchor::UpperCenter;
  // Without forced expansion, the children keep their sizes and the spare height stays unused.
  layout.childForceExpandWidth = false;
  layout.childForceExpandHeight = false;

  engine::GameObject& level = *root->AddChild("TextLevel");
  level.transform().SetSizeDelta({kButtonSize.x, 90});
  tool._TextLevel = &AddLabel(level, 44);
  tool._TextLevel->SetBold(true);

  // Only the size in the placement matters, since the layout group positions its children. The
  // order of the calls below is therefore the order on screen.
  const auto add = [&](const char* name, const char* icon, const char* key, bool primary) {
    return &AddButton(*root, name, Centered(kButtonSize),
                      {.icon = icon, .captionKey = key, .primary = primary, .stacked = true});
  };
  tool._BtnShowNext = add("ButtonTip", "Image/ui/bulb", "Tip", true);
  tool._BtnRetry = add("ButtonRetry", "Image/ui/retry", "Retry", false);
  tool._BtnFace = add("ButtonFace", "Image/ui/gallery", "Backgrounds", false);
  tool._BtnSound = add("ButtonSound", "Image/ui/music", "Sound", false);
  tool._BtnPlayAd = add("ButtonPlayAd", "Image/ui/film", "Get stars", false);
  tool._BtnExit = add("ButtonExit", "Image/ui/home", "Menu", false);
  return root;
}
