#include "Script/ItemList/ItemButtonScript.h"

#include <string>

#include "Script/Feel/FeelPlayer.h"
#include "Script/GameContext.h"
#include "Script/GameFlow.h"
#include "Script/Holdings/ListMoves.h"
#include "Script/ItemObject/BlockPalette.h"
#include "Script/ItemObject/BlockArt.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "Script/UI/LocalizedCaption.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/Text.h"

engine::Ref<InvenGridManager>& ItemButtonScript::invenManager() { return CurrentGame().invenManager; }

namespace {

// A button is a quarter as tall as the list is wide.
constexpr float kButtonHeightPerListWidth = 0.25f;

}  // namespace

void ItemButtonScript::Start() {
  SetColorAndSize();
  engine::GameObject* rotation = gameObject().FindChild("ButtonRotation");
  if (!rotation) return;
  auto* button = rotation->GetComponent<engine::Button>();
  if (!button) return;
  _BtnRotation = button;
  button->onClick.AddListener([this] {
    engine::Log::Info(item->TypeName);
    RotateItem();
  });
}

void ItemButtonScript::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(nameText);
  visit(iconImage);
  visit(LvlText);
  visit(QualityText);
  visit(QualityColor);
  visit(_BtnRotation);
  visit(itemEquipPool);
  visit(moves);
}

void ItemButtonScript::SetUpButton(const ItemRef& passedItem, const engine::Ref<ObjectPoolScript>& blockPool,
                                   const engine::Ref<ListMoves>& listMoves) {
  moves = listMoves;
  item = passedItem;
  ItemClass::SetItemValues(*passedItem);  // back to the catalogue's orientation
  // The record's English data strings are the string table's keys; the labels follow the
  // player's language from here on.
  LocalizedCaption::Of(*nameText).Show(item->TypeName);
  LocalizedCaption::Of(*LvlText).Show("Lvl: ", std::to_string(item->Level));
  LocalizedCaption::Of(*QualityText).Show(item->GetQualityStr());
  const engine::GameObject& list = Require(gameObject().parent(), "the item button's list panel");
  RequireComponent<engine::LayoutElement>(gameObject())
      .SetPreferredHeight(kButtonHeightPerListWidth * list.transform().size().x);
  itemEquipPool = blockPool;
  if (auto tint = BlockPalette::Quality(item->qualityInt)) QualityColor->SetColor(*tint);
  SetColorAndSize();
}

void ItemButtonScript::SetColorAndSize() {
  iconImage->transform().SetSize({static_cast<float>(kIconUnitsPerSlot * item->Size.x),
                                  static_cast<float>(kIconUnitsPerSlot * item->Size.y)});
  BlockArt::Show(*iconImage, *item, kIconUnitsPerSlot);
}

void ItemButtonScript::RotateItem() {
  if (!RequireGameManager().BlocksMayTurn()) {
    engine::Log::Info("引导第三步骤禁止旋转！！！");
    return;
  }
  if (_RotateItemButtonScript) {
    _RotateItemButtonScript();
    engine::Log::Info("RotateItem - " + gameObject().name);
  }
  IntVector2::Swap(item->Size);
  item->quarterTurns = (item->quarterTurns + 1) % 4;
  SetColorAndSize();  // the picture turns with the block
  PlayFeel(FeelEvent::Turn);
}

void ItemButtonScript::PointerDown() {
  moves->PressOnList(*this);
}

void ItemButtonScript::OnPointerDown(engine::PointerEventData&) {
  pressedWhileHolding_ = moves && moves->Holding();
}

// The release that ends a drag arrives before the drag's end, so it finds isDrag set.
void ItemButtonScript::OnPointerUp(engine::PointerEventData&) {
  if (!isDrag && !pressedWhileHolding_) RotateItem();
}

// A new drag waits for its own end: the count of an earlier drag must not clear isDrag while
// this one is still held, or its release would turn the block.
void ItemButtonScript::OnBeginDrag(engine::PointerEventData&) {
  isDrag = true;
  SetDragEnded(false);
  if (!pressedWhileHolding_) PointerDown();
}

void ItemButtonScript::OnDrag(engine::PointerEventData&) {}

// Every drag end opens the same settling window: the count starts again from zero.
void ItemButtonScript::OnEndDrag(engine::PointerEventData&) {
  SetDragEnded(true);
  _nRotationTime = 0;
  if (!pressedWhileHolding_) moves->EndListDrag();
}

// A button that goes back to its pool while its drag is under way never hears the drag end (the
// pool takes it before the release is delivered), so its drag counts as ended here. The flag
// stays set for the settling window: a copy reused in the same frame must not turn its new
// block on that release.
void ItemButtonScript::OnDisable() {
  if (!isDrag || isDragEnd) return;
  SetDragEnded(true);
  _nRotationTime = 0;
}

void ItemButtonScript::FixedUpdate() {
  if (!isDragEnd) return;
  _nRotationTime += engine::Time::fixedDeltaTime;
  if (_nRotationTime > kDragSettleSeconds) {
    isDrag = false;
    SetDragEnded(false);
  }
}

// The fixed steps count the settling window only: outside it the button needs none.
void ItemButtonScript::SetDragEnded(bool ended) {
  isDragEnd = ended;
  SetWantsFixedUpdate(ended);
}
