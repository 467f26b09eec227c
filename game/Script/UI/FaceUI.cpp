/*
 * Builds one cell per background from a template and handles choosing and buying them. A cell's
 * click reaches ChangeGameFaceBg, which applies an open picture at once or offers the open button
 * for a locked one. OnOpenButton then buys the picture last chosen, held in _nCurrentBgIndex.
 * Whether a picture is open is kept in _DicFaceOpen, in the preferences and in the cell, and a
 * purchase updates all three.
 */
#include "Script/UI/FaceUI.h"

#include <string>

#include "Rules/Stars.h"
#include "Script/GameFlow.h"
#include "Script/Misc/Require.h"
#include "Script/Misc/StoredInt.h"
#include "Script/UI/ChildLookup.h"
#include "Script/UI/FaceCell.h"
#include "Script/UI/NewTable.h"
#include "Script/UI/StarInfoUI.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace {

static_assert(kStoredBackground.max == FaceUI::kBackgroundCount - 1);

std::string OpenKey(int32_t index) { return "OpenFaceBg" + std::to_string(index); }

}  // namespace

void FaceUI::Start() { InitItem(); }

void FaceUI::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(_ObjContent);
  visit(_FaceCell);
  visit(_BtnClose);
  visit(_TextInfo);
  visit(_BtnOpen);
  visit(_LstFaceCell);
}

void FaceUI::InitItem() {
  _BtnOpen->gameObject().SetActive(false);
  for (int32_t i = 0; i < kBackgroundCount; ++i) {
    // Background 0 is open whatever is stored. The others count as locked until a 1 is found under
    // their key.
    _DicFaceOpen[i] = i == 0 ? 1 : engine::PlayerPrefs::GetIntInRange(OpenKey(i), 0, 0, 1);
  }
  const engine::Ref<FaceUI> self(this);
  for (const auto& [index, open] : _DicFaceOpen) {
    FaceCell* cell = engine::Instantiate(*_FaceCell, _ObjContent.Get());
    // Index and open state are filled in before the cell's own Start needs them for the picture
    // and the lock.
    cell->_nIndex = index;
    cell->_nOpen = open;
    cell->gameObject().SetActive(true);
    cell->_ChangeBg = [self](int32_t nID) { self->ChangeGameFaceBg(nID); };
    _LstFaceCell.emplace_back(cell);
  }
  // The template is hidden only after the copies are made, as it is no cell of the gallery itself.
  _FaceCell->gameObject().SetActive(false);
  ShowStates();

  _BtnClose = FindInChildren<engine::Button>(gameObject(), "ButtonClose");
  if (_BtnClose) _BtnClose->onClick.AddListener([] { RequireGameManager().CloseFaceUI(); });
  _BtnOpen->onClick.AddListener([self] { self->OnOpenButton(); });
}

void FaceUI::ChangeGameFaceBg(int32_t nIndex) {
  // Remembered for a locked picture too, since OnOpenButton buys whatever is chosen here.
  _nCurrentBgIndex = nIndex;
  ShowChosen(nIndex);
  if (_DicFaceOpen.at(nIndex) != 0) {
    RequireGameManager().ChangeGameBg(nIndex);
    // ShowStates reads the stored background, so it has to follow ChangeGameBg for the "In use"
    // badge to move to the new picture.
    ShowStates();
    _TextInfo->SetText(NewTableText("Already"));
    _BtnOpen->gameObject().SetActive(false);
  } else {
    engine::Log::Info("暂未开启");
    _TextInfo->SetText(NewTableText("5 stars open"));
    _BtnOpen->gameObject().SetActive(true);
  }
}

void FaceUI::ShowChosen(int32_t nIndex) const {
  for (const engine::Ref<FaceCell>& cell : _LstFaceCell) {
    if (engine::GameObject* frame = cell->gameObject().FindChild("ImageChosen")) frame->SetActive(cell->_nIndex == nIndex);
  }
}

void FaceUI::ShowStates() const {
  const int32_t inUse = kStoredBackground.Read();
  for (const engine::Ref<FaceCell>& cell : _LstFaceCell) cell->ShowState(cell->_nIndex == inUse);
}

void FaceUI::OnOpenButton() {
  GameFlow& gm = RequireGameManager();
  // A picture bought a moment ago stays chosen with the button still shown: pressing it again
  // applies the picture and must not charge a second time.
  if (_DicFaceOpen.at(_nCurrentBgIndex) != 0) {
    gm.ChangeGameBg(_nCurrentBgIndex);
    return;
  }
  // Checked before anything changes, so a refusal leaves stars and locks as they were. Having
  // exactly the price is enough.
  if (gm._nLevelStar < rules::kBackgroundPrice) {
    gm.OpenMsgBoxUI(0);
    return;
  }
  _DicFaceOpen[_nCurrentBgIndex] = 1;
  engine::PlayerPrefs::SetInt(OpenKey(_nCurrentBgIndex), 1);
  // Uses the background index as the position in the list, so the cells have to stand there in
  // index order.
  _LstFaceCell.at(_nCurrentBgIndex)->_nOpen = 1;
  gm._nLevelStar = rules::StarsAfter(gm._nLevelStar, -rules::kBackgroundPrice);
  engine::PlayerPrefs::SetInt("LevelStar", gm._nLevelStar);
  // Choosing it saves the purchase with it: the unlock, the price and the choice in one file.
  gm.ChangeGameBg(_nCurrentBgIndex);
  // Needs the cell's _nOpen and the new choice in place, and swaps the lock and price for the
  // badge.
  ShowStates();
  gm._StarInfoUI->SetStartInfo();
}
