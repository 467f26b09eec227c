#include "Scene/ItemButtonTemplate.h"

#include <memory>

#include "Scene/UiParts.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "Script/UI/LocalizedCaption.h"
#include "engine/Resources.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/Text.h"

namespace {

// Laid out for a list 400 units wide, where a button is 100 tall.
constexpr engine::Vector2 kButtonSize{400, 100};
constexpr float kQualityStripeWidth = 12;
constexpr float kIconCentreX = 84;
// The picture keeps 40 units a slot in its own rectangle; its frame draws it smaller so the
// tallest block (four slots) stays inside a 100-unit button.
constexpr float kIconFrameScale = 0.55f;
constexpr float kTextLeft = 150;
constexpr float kTextRight = 104;  // room for the rotation button
constexpr float kRotationButtonSide = 88;

// A label row beside the picture; its caption follows the player's language.
engine::Text& AddLabelRow(engine::GameObject& button, const char* name, float top, float height, float fontSize) {
  engine::GameObject& row = AddPlacedChild(
      button, name, {{0, 1}, {1, 1}, {0, 1}, {kTextLeft, -top}, {-(kTextLeft + kTextRight), height}});
  engine::Text& label = AddText(row, "", fontSize, engine::TextAlignX::Left);
  row.AddComponent<LocalizedCaption>();
  return label;
}

std::unique_ptr<engine::GameObject> BuildItemButton() {
  auto root = std::make_unique<engine::GameObject>("ItemButtonPrefab");
  engine::GameObject& button = *root;
  button.transform().SetSizeDelta(kButtonSize);
  engine::Image& background = AddImage(button, "Image/ui/button");
  button.AddComponent<engine::CanvasGroup>();
  button.AddComponent<engine::LayoutElement>()->SetPreferredHeight(kButtonSize.y);
  // A pressable root: the press lands here, so the release comes back to the script.
  button.AddComponent<engine::Button>()->targetGraphic = &background;
  auto& script = *button.AddComponent<ItemButtonScript>();
  script.item = std::make_shared<ItemClass>();

  engine::GameObject& stripe = AddPlacedChild(
      button, "QualityColor", {{0, 0}, {0, 1}, {0, 0.5f}, {10, 0}, {kQualityStripeWidth, -24}});
  script.QualityColor = &AddImage(stripe, "");
  script.QualityColor->raycastTarget = false;

  engine::GameObject& frame = AddPlacedChild(button, "IconFrame", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {kIconCentreX, 0}, {0, 0}});
  frame.transform().SetLocalScale({kIconFrameScale, kIconFrameScale, 1});
  engine::GameObject& icon = AddPlacedChild(frame, "Icon", {});
  script.iconImage = &AddImage(icon, "");
  script.iconImage->raycastTarget = false;

  script.nameText = &AddLabelRow(button, "TextName", 8, 38, 30);
  script.nameText->SetBold(true);
  script.LvlText = &AddLabelRow(button, "TextLvl", 48, 24, 22);
  script.QualityText = &AddLabelRow(button, "TextQuality", 72, 24, 22);

  engine::GameObject& rotation = AddPlacedChild(
      button, "ButtonRotation",
      {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {kRotationButtonSide, kRotationButtonSide}});
  engine::Image& rotationBackground = AddImage(rotation, "Image/ui/button_round");
  rotation.AddComponent<engine::Button>()->targetGraphic = &rotationBackground;
  engine::GameObject& rotateIcon = AddPlacedChild(rotation, "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {52, 52}});
  AddImage(rotateIcon, "Image/ui/rotate").raycastTarget = false;
  return root;
}

}  // namespace

void RegisterItemButtonTemplate() { engine::Resources::RegisterTemplate(kItemButtonTemplatePath, BuildItemButton); }

ObjectPoolScript& AddItemButtonPool(engine::GameObject& canvas) {
  auto& pool = *AddFilledChild(canvas, "ItemButtonPool").AddComponent<ObjectPoolScript>();
  pool.prefab = &Require(engine::Resources::LoadTemplate(kItemButtonTemplatePath), "the item button template");
  return pool;
}
