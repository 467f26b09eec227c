#include "Script/UI/GuideUI.h"

#include <string>
#include <string_view>

#include "Script/Feel/ComfortSettings.h"
#include "Script/GameFlow.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "Script/UI/ChildLookup.h"
#include "Script/UI/NewTable.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"

namespace {

constexpr std::string_view kItemButtonName = "ItemButtonPrefab(Clone)";
constexpr std::string_view kBoardPanelName = "InvenPanel";
constexpr std::string_view kDropParentName = "DropParent";

constexpr int32_t kStepTurn = 1;
constexpr int32_t kStepDrag = 2;
constexpr int32_t kStepPlay = 3;

// Where the hint and the hand sit in each step, relative to their parent.
constexpr engine::Vector3 kTipBesideButtonStep1{510, 0, 0};
constexpr engine::Vector3 kTipBesideButtonStep2{490, 0, 0};
constexpr engine::Vector3 kHandBelowButton{0, -135, 0};
constexpr engine::Vector3 kHandBelowPlay{0, -100, 0};
constexpr engine::Vector3 kTipAbovePlay{0, 150, 0};
// The highlight, placed from slot [7,7], covers the twelve slots of columns 4–7, rows 5–7.
constexpr engine::Vector2 kTargetFromCornerSlot{-150, -100};
constexpr engine::Vector2 kTargetSize{400, 300};

std::string SlotName(int32_t x, int32_t y) { return "slot[" + std::to_string(x) + "," + std::to_string(y) + "]"; }

void LogMissing(std::string_view name) {
  engine::Log::Error("GuideUI: scene object \"" + std::string(name) + "\" not found");
}

void MoveUnder(engine::GameObject& object, engine::GameObject& parent) { object.SetParent(&parent, true); }

// Beside the list's button on the board's side: mirrored when the list is right of the board.
engine::Vector3 TowardsBoard(engine::Vector3 offset) {
  if (kStoredListOnRight.Read() == 1) offset.x = -offset.x;
  return offset;
}

}  // namespace

const std::array<GuideUI::SlotField, 12> GuideUI::kSlotFields{{
    {&GuideUI::_slot4_5, 4, 5}, {&GuideUI::_slot5_5, 5, 5}, {&GuideUI::_slot6_5, 6, 5}, {&GuideUI::_slot7_5, 7, 5},
    {&GuideUI::_slot4_6, 4, 6}, {&GuideUI::_slot5_6, 5, 6}, {&GuideUI::_slot6_6, 6, 6}, {&GuideUI::_slot7_6, 7, 6},
    {&GuideUI::_slot4_7, 4, 7}, {&GuideUI::_slot5_7, 5, 7}, {&GuideUI::_slot6_7, 6, 7}, {&GuideUI::_slot7_7, 7, 7},
}};

void GuideUI::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(_ImageTargetArea);
  visit(_ImageHand);
  visit(_ButtonPlay);
  visit(_TextTip1);
  visit(_TextTip2);
  visit(_ObjItemButtonPrefab);
  for (const SlotField& slotField : kSlotFields) visit(this->*slotField.field);
  visit(slotsHome_);
  visit(_ButtonSkip);
  visit(buttonHome_);
}

void GuideUI::Start() {
  const engine::GameObject& screen = gameObject();
  _ButtonPlay = FindInChildren<engine::Button>(screen, "ButtonPlay");
  _ButtonPlay->onClick.AddListener([this] { OnButtonPlay(); });
  _ButtonSkip = FindInChildren<engine::Button>(screen, "TextTip1/ButtonSkip");
  if (_ButtonSkip) _ButtonSkip->onClick.AddListener([this] { OnButtonSkip(); });
  _ImageTargetArea = FindInChildren<engine::Image>(screen, "ImageTargetArea");
  _ImageTargetArea->gameObject().SetActive(false);
  gameObject().SetAsLastSibling();
  _ButtonPlay->gameObject().SetActive(false);
  _TextTip2->gameObject().SetActive(false);
  GuideStep1();
}

void GuideUI::GuideStep1() {
  _nCurrenGuideStep = kStepTurn;
  engine::GameObject* button = engine::GameObject::Find(kItemButtonName);
  if (!button) {
    // Nothing to turn: straight to the last step, so Play still leads on.
    LogMissing(kItemButtonName);
    GuideStep3();
    return;
  }
  _ObjItemButtonPrefab = button;
  buttonHome_ = button->parent();
  MoveUnder(*button, gameObject());
  // The callback finds the tutorial through the game when it runs and holds nothing, so a copy
  // of the scene reaches its own tutorial; a recycled button's callback does nothing unless a
  // tutorial waits for its turn.
  RequireComponent<ItemButtonScript>(*button)._RotateItemButtonScript = [] {
    GameFlow* flow = FindGameManager();
    if (flow && flow->_GuideUI && flow->_GuideUI->_nCurrenGuideStep == kStepTurn) flow->_GuideUI->GuideStep2();
  };
  engine::GameObject& hand = _ImageHand->gameObject();
  MoveUnder(hand, *button);
  ShowHint(&kTurnHint);
  PlaceTipBesideButton(*button, TowardsBoard(kTipBesideButtonStep1));
  hand.SetAsLastSibling();
  hand.transform().SetLocalPosition(kHandBelowButton);
}

void GuideUI::GuideStep2() {
  if (!_ImageHand && !_ImageTargetArea) return;
  _nCurrenGuideStep = kStepDrag;
  engine::GameObject& target = _ImageTargetArea->gameObject();
  target.SetActive(true);
  for (const SlotField& slotField : kSlotFields) {
    const std::string name = SlotName(slotField.x, slotField.y);
    engine::GameObject* slot = engine::GameObject::Find(name);
    if (!slot) {
      LogMissing(name);
      continue;
    }
    if (!slotsHome_) slotsHome_ = slot->parent();
    this->*slotField.field = slot;
    MoveUnder(*slot, gameObject());
  }
  if (engine::GameObject* corner = (this->*kSlotFields.back().field).Get()) {
    MoveUnder(target, *corner);
    target.transform().SetAnchoredPosition(kTargetFromCornerSlot);
    target.transform().SetSizeDelta(kTargetSize);
  }
  ShowHint(nullptr);
  _TextTip1->SetText(NewTableText("Drag the block to the highlighted area"));
  if (engine::GameObject* button = _ObjItemButtonPrefab.Get()) {
    PlaceTipBesideButton(*button, TowardsBoard(kTipBesideButtonStep2));
  }
  _ImageHand->gameObject().SetAsLastSibling();
  // Reduced motion: the hand points at the highlight and stays there.
  if (engine::Tween::Instant()) _ImageHand->transform().SetPosition(_ImageTargetArea->transform().position());
}

bool GuideUI::LetsBlocksTurn() const { return _nCurrenGuideStep != kStepDrag; }

void GuideUI::GuideStep3() {
  engine::GameObject& screen = gameObject();
  engine::GameObject& hand = _ImageHand->gameObject();
  engine::GameObject& tip = _TextTip1->gameObject();
  // The item button is back in its pool by now and would take them along.
  MoveUnder(tip, screen);
  MoveUnder(hand, screen);
  _nCurrenGuideStep = kStepPlay;

  PutSlotsBack();
  if (_ButtonSkip) _ButtonSkip->gameObject().SetActive(false);  // Play ends it now

  engine::GameObject& play = _ButtonPlay->gameObject();
  play.SetActive(true);
  MoveUnder(hand, play);
  hand.transform().SetLocalPosition(kHandBelowPlay);
  ShowHint(&kPlayHint);
  MoveUnder(tip, play);
  tip.transform().SetLocalPosition(kTipAbovePlay);
  _TextTip2->gameObject().SetActive(true);
}

void GuideUI::PlaceTipBesideButton(engine::GameObject& button, engine::Vector3 offset) {
  engine::GameObject& tip = _TextTip1->gameObject();
  MoveUnder(tip, button);
  tip.transform().SetLocalPosition(offset);
  MoveUnder(tip, gameObject());
}

// Only the slots that step 2 took are put back; when level 1 is won in step 1 there are none.
void GuideUI::PutSlotsBack() {
  engine::GameObject* board = engine::GameObject::Find(kBoardPanelName);
  if (!board) {
    LogMissing(kBoardPanelName);
    board = slotsHome_.Get();
  }
  for (const SlotField& slotField : kSlotFields) {
    engine::GameObject* slot = (this->*slotField.field).Get();
    if (slot && board) MoveUnder(*slot, *board);
    this->*slotField.field = nullptr;
  }
}

void GuideUI::Update() {
  if (_nCurrenGuideStep == kStepDrag && !engine::Tween::Instant()) MoveHand();
  if (pressHint_ && engine::Input::pointerIsTouch() != hintForTouch_) ShowHint(pressHint_);
}

void GuideUI::ShowHint(const PressHint* hint) {
  pressHint_ = hint;
  if (!hint) return;
  hintForTouch_ = engine::Input::pointerIsTouch();
  _TextTip1->SetText(NewTableText(hintForTouch_ ? hint->tapKey : hint->clickKey));
}

// The hand slides from the button to the highlight and starts again from the button in the
// very frame it arrives, so it is never drawn resting on the highlight.
void GuideUI::MoveHand() {
  engine::RectTransform& hand = _ImageHand->transform();
  const engine::Vector3 target = _ImageTargetArea->transform().position();
  const engine::Vector3 next =
      engine::Vector3::MoveTowards(hand.position(), target, kHandSpeed * engine::Time::deltaTime());
  hand.SetPosition(next);
  // Compared with the position it was given: read back through the parent's scale it could be a
  // rounding error off, and the hand would then rest on the highlight for good.
  if (next == target) hand.SetPosition(_ObjItemButtonPrefab->transform().position());
}

void GuideUI::OnButtonPlay() {
  engine::Destroy(&_ImageTargetArea->gameObject());
  SetDropParentChildLayer();
  RequireGameManager().EndTutorial(true);
}

// Everything the tutorial lifted into this screen goes back where it was, so the first level
// plays on as any other: its reward is earned by finishing it, not by skipping.
void GuideUI::OnButtonSkip() {
  if (InvenGridManager* board = ItemButtonScript::invenManager().Get()) board->moves->PutHeldBlockBack();
  engine::GameObject& screen = gameObject();
  MoveUnder(_ImageHand->gameObject(), screen);
  engine::GameObject* button = _ObjItemButtonPrefab.Get();
  if (button && buttonHome_ && button->parent() == &screen) MoveUnder(*button, *buttonHome_);
  PutSlotsBack();
  SetDropParentChildLayer();
  RequireGameManager().EndTutorial(false);
}

void GuideUI::SetDropParentChildLayer() {
  const engine::GameObject* dropParent = engine::GameObject::Find(kDropParentName);
  if (!dropParent) {
    LogMissing(kDropParentName);
    return;
  }
  for (const ItemScript* block : dropParent->GetComponentsInChildren<ItemScript>()) {
    if (auto* layer = block->gameObject().GetComponent<engine::SortingLayer>()) engine::Destroy(layer);
  }
}
