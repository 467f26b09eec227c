/*
 * Watches the preferences for a failed save every frame and opens a banner the first time one is
 * seen.
 */
#include "Script/UI/SaveNoticeUI.h"

#include "engine/PlayerPrefs.h"
#include "engine/Ui/Button.h"

void SaveNoticeUI::Start() {
  const engine::Ref<SaveNoticeUI> self(this);
  _BtnClose->onClick.AddListener([self] { self->_ObjBanner->SetActive(false); });
}

void SaveNoticeUI::Update() {
  // Once _bTold is set the check ends here, so a banner the player has closed stays closed through
  // later failures.
  if (_bTold || !engine::PlayerPrefs::LastSaveFailed()) return;
  _bTold = true;
  _ObjBanner->SetActive(true);
}

void SaveNoticeUI::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(_ObjBanner);
  visit(_BtnClose);
}

bool SaveNoticeUI::Shown() const { return _ObjBanner && _ObjBanner->activeInHierarchy(); }
