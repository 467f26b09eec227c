// The first level's tutorial in three steps: turn the one block from its button, drag it onto
// the highlighted area, press Play. The hint's bubble carries Skip in the first two steps: it
// ends the tutorial but not the level, which then plays on like any other. What the player has to reach in a step is moved into this
// screen, so it is drawn and hit above the screen's dim overlay; the rest stays beneath.
//
// A scene object it looks for by name may be missing ("ItemButtonPrefab(Clone)", a slot,
// "InvenPanel", "DropParent"). Each miss logs an error and the tutorial goes on without that
// object, so that it can always be closed with Play: without the item button it shows the
// Play step at once; a missing slot stays in the board; without "InvenPanel" the slots go back
// to the parent they were taken from; without "DropParent" no layer is removed.
//
// The hand slides from the button to the highlight in the drag step; with reduced motion it
// rests on the highlight instead.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GuideUI : public engine::Cloneable<GuideUI> {
 public:
  static constexpr float kHandSpeed = 500;  // units a second

  engine::Ref<engine::Image> _ImageTargetArea;
  engine::Ref<engine::Image> _ImageHand;
  engine::Ref<engine::Button> _ButtonPlay;
  engine::Ref<engine::Button> _ButtonSkip;
  engine::Ref<engine::Text> _TextTip1;
  engine::Ref<engine::Text> _TextTip2;
  int32_t _nCurrenGuideStep = 1;
  engine::Ref<engine::GameObject> _ObjItemButtonPrefab;
  engine::Ref<engine::GameObject> _slot4_5, _slot5_5, _slot6_5, _slot7_5;
  engine::Ref<engine::GameObject> _slot4_6, _slot5_6, _slot6_6, _slot7_6;
  engine::Ref<engine::GameObject> _slot4_7, _slot5_7, _slot6_7, _slot7_7;

  void Start() override;
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void GuideStep1();
  // Installed as the tutorial button's rotation callback; runs before the block turns.
  void GuideStep2();
  void GuideStep3();
  // Whether a block may be turned: not in the drag step, once the tutorial's block has its turn.
  bool LetsBlocksTurn() const;
  void SetDropParentChildLayer();

 private:
  // A slot field and the board slot it holds, in the order the slots are found and put back.
  struct SlotField {
    engine::Ref<engine::GameObject> GuideUI::*field;
    int32_t x, y;
  };
  static const std::array<SlotField, 12> kSlotFields;

  // A hint that names the press: "click" after mouse input, "tap" after a finger.
  struct PressHint {
    const char* clickKey;
    const char* tapKey;
  };
  static constexpr PressHint kTurnHint{"Click on the rotating block", "Tap on the rotating block"};
  static constexpr PressHint kPlayHint{"Click Play begin game", "Tap Play begin game"};

  void OnButtonPlay();
  void OnButtonSkip();
  // The slots that step 2 lifted into this screen, back on the board.
  void PutSlotsBack();
  // The hint beside the item button, placed from it but kept under this screen, so that the
  // button's pointer handlers never see a press on Skip.
  void PlaceTipBesideButton(engine::GameObject& button, engine::Vector3 offset);
  void MoveHand();
  void ShowHint(const PressHint* hint);

  // Where the slots were taken from, for putting them back should "InvenPanel" not be found:
  // left under this screen they would be destroyed with it.
  engine::Ref<engine::GameObject> slotsHome_;
  // The list the item button was taken from, for Skip to put it back.
  engine::Ref<engine::GameObject> buttonHome_;
  // The hint on show, if it names the press, and whether it was worded for a finger.
  const PressHint* pressHint_ = nullptr;
  bool hintForTouch_ = false;
};
