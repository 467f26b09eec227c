/*
 * Looks up the label and the button by child path, writes the balance once and lets the button
 * open the get-stars screen. The label does not follow the balance by itself: SetStartInfo must
 * run again after a change.
 */
#include "Script/UI/StarInfoUI.h"

#include <string>

#include "Script/GameFlow.h"
#include "Script/Misc/Require.h"
#include "Script/UI/ChildLookup.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

void StarInfoUI::Start() {
  _TextStarInfo = FindInChildren<engine::Text>(gameObject(), "ImageBg/TextStarInfo");
  if (_TextStarInfo) SetStartInfo();
  _BtnAddStar = FindInChildren<engine::Button>(gameObject(), "ButtonAddStar");
  if (_BtnAddStar) _BtnAddStar->onClick.AddListener([] { RequireGameManager().OpenGetStarsUI(); });
}

void StarInfoUI::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(_TextStarInfo);
  visit(_BtnAddStar);
}

// Dereferences the label unchecked, so it must have been found first, as Start makes sure.
void StarInfoUI::SetStartInfo() { _TextStarInfo->SetText(std::to_string(RequireGameManager()._nLevelStar)); }
