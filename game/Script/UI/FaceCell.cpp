/*
 * InitItem loads the thumbnail, finds the button and sets the lock, and a click hands _nIndex to
 * _ChangeBg. _nIndex has to be set before it runs, as it names the picture: 3 loads "Image/bg/s3".
 */
#include "Script/UI/FaceCell.h"

#include <string>

#include "Script/Misc/Require.h"
#include "Script/UI/ChildLookup.h"
#include "Script/UI/LocalizedCaption.h"
#include "Script/UI/SpriteLookup.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

void FaceCell::Start() { InitItem(); }

void FaceCell::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(_BtnChangeGameBg);
  visit(_ImgBgCell);
  visit(_ImgLock);
  visit(_TextState);
}

void FaceCell::ShowState(bool inUse) {
  const bool open = _nOpen == 1;
  _ImgLock->gameObject().SetActive(!open);
  // The text's parent is the whole badge, so hiding it takes the caption and the check mark along.
  engine::GameObject& badge = Require(_TextState->gameObject().parent(), "the gallery cell's badge");
  badge.SetActive(open);
  if (open) LocalizedCaption::Of(*_TextState).Show(inUse ? "In use" : "Owned");
  if (engine::GameObject* check = badge.FindChild("Check")) check->SetActive(inUse);
}

void FaceCell::InitItem() {
  SetSpriteOrLog(*_ImgBgCell, "Image/bg/s" + std::to_string(_nIndex));
  _BtnChangeGameBg = FindInChildren<engine::Button>(gameObject(), "ButtonChangeGameBg");
  if (_BtnChangeGameBg) {
    const engine::Ref<FaceCell> self(this);
    _BtnChangeGameBg->onClick.AddListener([self] {
      // _ChangeBg is looked up at the click, so it may be set after Start; while it is empty a
      // click does nothing.
      if (self->_ChangeBg) self->_ChangeBg(self->_nIndex);
    });
  }
  if (_nOpen == 1) _ImgLock->gameObject().SetActive(false);
  if (_nOpen == 0) _ImgLock->gameObject().SetActive(true);
}
