/*
 * Sets up one shared message box for the type its opener chose. Start connects the two buttons and
 * calls MsgBoxSetType once, which writes the texts and shows or hides the star button and the info
 * part; the solved daily puzzle has its own method because its body depends on the puzzle's last
 * result. Closing goes through the game manager, and the type is looked at once more to decide
 * where the player goes next.
 */
#include "Script/UI/MsgBoxUI.h"

#include <string>

#include "Script/DailyPuzzle.h"
#include "Script/GameFlow.h"
#include "Script/Misc/Require.h"
#include "Script/UI/NewTable.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

void MsgBoxUI::Start() {
  // Stars are earned, not bought: the button shows how, in the star panel's explanation.
  _BtnAd->onClick.AddListener([] {
    GameFlow& gm = RequireGameManager();
    gm.CloseMsgBoxUI();
    gm.OpenGetStarsUI();
  });
  const engine::Ref<MsgBoxUI> self(this);
  _BtnButtonClose->onClick.AddListener([self] { self->OnCloseButton(); });
  // The type is read here and not watched afterwards: changing _nType later needs another call to
  // MsgBoxSetType to show.
  MsgBoxSetType();
}

void MsgBoxUI::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(_BtnButtonClose);
  visit(_BtnAd);
  visit(_TextTitle);
  visit(_TextContext);
  visit(_ObjInfo);
}

void MsgBoxUI::MsgBoxSetType() {
  switch (_nType) {
    // The one type that shows the star button; the other known types hide it.
    case 0:
      // Says what is missing and how stars are earned; the button leads to them.
      _TextTitle->SetText(NewTableText("The stars have been"));
      _ObjInfo->SetActive(false);
      _BtnAd->gameObject().SetActive(true);
      _TextContext->SetText(NewTableText("Earn more stars"));
      break;
    case 1:
      _TextTitle->SetText(NewTableText("Rules of costs and rewards"));
      _ObjInfo->SetActive(true);
      _BtnAd->gameObject().SetActive(false);
      // The info part takes the place of the body text, so the text object is switched off as a
      // whole.
      _TextContext->gameObject().SetActive(false);
      break;
    case 2:
      _TextTitle->SetText(NewTableText("Thank you for playing"));
      _TextContext->SetText(NewTableText("You have completed all levels"));
      _BtnAd->gameObject().SetActive(false);
      _ObjInfo->SetActive(false);
      break;
    case 3:
      _TextTitle->SetText(NewTableText("More levels in the full version"));
      _TextContext->SetText(NewTableText("Look forward to the full version"));
      _BtnAd->gameObject().SetActive(false);
      _ObjInfo->SetActive(false);
      break;
    case 4:
      _TextTitle->SetText(NewTableText("Damaged level"));
      // The number is the game manager's current level at the time the box is set up, so that
      // level must already be selected.
      _TextContext->SetText(
          NewTableFormat("Level file damaged", {std::to_string(RequireGameManager()._nCurrentLevel)}));
      _BtnAd->gameObject().SetActive(false);
      _ObjInfo->SetActive(false);
      break;
    case 5:
      ShowDailyPuzzleSolve();
      break;
    // An unknown type leaves the texts and parts as the box was built.
    default:
      break;
  }
}

void MsgBoxUI::ShowDailyPuzzleSolve() {
  _TextTitle->SetText(NewTableText("Daily puzzle solved"));
  _BtnAd->gameObject().SetActive(false);
  _ObjInfo->SetActive(false);
  const GameFlow& gm = RequireGameManager();
  const DailyPuzzle* puzzle = gm._DailyPuzzle.Get();
  // Without a puzzle or a recorded solve there is no amount to report: the title is set, but the
  // body keeps the text it was built with.
  if (!puzzle || !puzzle->LastSolve()) return;
  const DailyPuzzle::Solve& solve = *puzzle->LastSolve();
  // A repeated solve names no number; a first one puts starsPaid into the sentence, so 3 stars
  // fill its "{0}" with "3".
  _TextContext->SetText(solve.alreadyRewarded ? NewTableText("Daily puzzle already rewarded")
                                              : NewTableFormat("Daily puzzle reward", {std::to_string(solve.starsPaid)}));
}

// The box stays readable until the end of the frame, so the type is still its own here.
void MsgBoxUI::OnCloseButton() {
  GameFlow& gm = RequireGameManager();
  gm.CloseMsgBoxUI();
  // Only the box for finished levels leads on to the main menu; closing any other type leaves the
  // player where the box was opened.
  if (_nType == 2) gm.ExitGameToMainUI();
}
