#include "Script/UI/GuideUI.h"

#include "Script/GameManager.h"
#include "Script/Misc/Require.h"
#include "Script/UI/ChildLookup.h"
#include "Script/UI/NewTable.h"
#include "engine/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

void GuideUI::Start() {
  const engine::GameObject& root = gameObject();
  _ButtonPlay = FindInChildren<engine::Button>(root, "ButtonPlay");
  const engine::Ref<GuideUI> self(this);
  if (_ButtonPlay) _ButtonPlay->onClick.AddListener([self] { self->OnPlayButton(); });
  _ImageTargetArea = FindInChildren<engine::Image>(root, "ImageTargetArea");
  if (_ImageTargetArea) _ImageTargetArea->gameObject().SetActive(false);
  gameObject().SetAsLastSibling();
  if (_ButtonPlay) _ButtonPlay->gameObject().SetActive(false);
  _TextTip2->gameObject().SetActive(false);
  GuideStep1();
}

void GuideUI::RemapReferences(const engine::ReferenceMap& m) {
  m.Remap(_ImageTargetArea);
  m.Remap(_ImageHand);
  m.Remap(_ButtonPlay);
  m.Remap(_TextTip1);
  m.Remap(_TextTip2);
  m.Remap(_ObjItemButtonPrefab);
  for (auto* slot : {&_slot4_5, &_slot5_5, &_slot6_5, &_slot7_5, &_slot4_6, &_slot5_6, &_slot6_6, &_slot7_6, &_slot4_7,
                     &_slot5_7, &_slot6_7, &_slot7_7}) {
    m.Remap(*slot);
  }
}

void GuideUI::GuideStep1() {
  _nCurrenGuideStep = 1;
  _TextTip1->SetText(NewTableText("Click on the rotating block"));
}

void GuideUI::GuideStep2() {
  _nCurrenGuideStep = 2;
  _TextTip1->SetText(NewTableText("Drag the block to the highlighted area"));
}

void GuideUI::GuideStep3() {
  _nCurrenGuideStep = 3;
  _ButtonPlay->gameObject().SetActive(true);
  _TextTip1->SetText(NewTableText("Click Play begin game"));
  _TextTip2->gameObject().SetActive(true);
}

void GuideUI::SetDropParentChildLayer() {}

void GuideUI::OnPlayButton() {
  if (_ImageTargetArea) engine::Destroy(&_ImageTargetArea->gameObject());
  SetDropParentChildLayer();
  GameManager& gm = RequireGameManager();
  gm.CloseGuideUI();
  gm.NextLevel();
}
