/*
 * Drives the toolbar by polling: Update compares the game's and the board's state with the values
 * last drawn and touches a widget only when its value differs. Button presses go to the game, the
 * menu or the board, and those that change something shown here redraw at once instead of waiting
 * for the next frame. The level text is outside this polling and is set on enable and on start.
 */
#include "Script/UI/GameToolUI.h"

#include <algorithm>
#include <string>

#include "Rules/LevelRules.h"
#include "Rules/Stars.h"
#include "Script/DailyPuzzle.h"
#include "Script/GameFlow.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/Misc/Require.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/NewTable.h"
#include "Script/UI/SpriteLookup.h"
#include "engine/Log.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace {

constexpr float kUnavailableAlpha = 0.4f;

// A button with nothing to do takes no presses and is drawn faint, icon and caption too.
void ShowAvailable(engine::Button& button, bool available, int& shown) {
  // `shown` is the caller's record of what was last drawn. It starts at -1, which matches neither
  // 0 nor 1, so the first call always draws; after that an unchanged state costs one comparison.
  if (static_cast<int>(available) == shown) return;
  shown = available;
  button.SetInteractable(available);
  if (auto* group = button.gameObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(available ? 1 : kUnavailableAlpha);
}

}  // namespace

// Start does not run again when the toolbar is shown again, so the level text is refreshed here.
void GameToolUI::OnEnable() { SetGameToolLevel(); }

void GameToolUI::Start() { InitItem(); }

void GameToolUI::VisitReferences(engine::ReferenceVisitor& visit) {
  for (auto* button : {&_BtnShowNext, &_BtnRetry, &_BtnPlayAd, &_BtnExit, &_BtnSound, &_BtnFace, &_BtnUndo, &_BtnRedo}) {
    visit(*button);
  }
  visit(_TextLevel);
  visit(_TextTipPrice);
  visit(_TextTipsLeft);
  visit(_ImageSound);
  visit(_ImageRewardStars);
}

void GameToolUI::SetGameToolLevel() {
  const GameFlow& game = RequireGameManager();
  if (game._DailyPuzzle && game._DailyPuzzle->Playing()) {
    _TextLevel->SetText(NewTableText("Daily puzzle"));
    return;
  }
  _TextLevel->SetText(NewTableText("Level") + " " + std::to_string(game._nCurrentLevel));
}

// Each call adds listeners to the buttons, so this belongs in Start and not in OnEnable, which can
// run many times.
void GameToolUI::InitItem() {
  SetGameToolLevel();
  _TextTipPrice->SetText(std::to_string(rules::kTipPrice));
  const engine::Ref<GameToolUI> self(this);
  _BtnShowNext->onClick.AddListener([self] { self->OnTipButton(); });
  _BtnRetry->onClick.AddListener([] {
    engine::Log::Info("_BtnRetry");
    RequireGameManager().ReplayLevel();
  });
  _BtnPlayAd->onClick.AddListener([] { RequireGameManager().OpenGetStarsUI(); });
  _BtnExit->onClick.AddListener([] { RequireGameManager().ExitGameToMainUI(); });
  _BtnSound->onClick.AddListener([self] {
    RequireGameManager()._MainUI->ToggleSound();
    self->ShowState();
  });
  _BtnFace->onClick.AddListener([] { RequireGameManager().OpenFaceUI(); });
  _BtnUndo->onClick.AddListener([self] {
    // Without a board the press changes nothing and only the redraw follows.
    if (InvenGridManager* board = ItemButtonScript::invenManager().Get()) board->UndoMove();
    self->ShowState();
  });
  _BtnRedo->onClick.AddListener([self] {
    if (InvenGridManager* board = ItemButtonScript::invenManager().Get()) board->RedoMove();
    self->ShowState();
  });
  ShowState();
}

void GameToolUI::Update() { ShowState(); }

void GameToolUI::ShowState() {
  const GameFlow& gm = RequireGameManager();
  if (gm._nTip != shownReward_) {
    shownReward_ = gm._nTip;
    // With a reward of 2, images 0 and 1 get the full star and any after them the empty one.
    for (int i = 0; i < rules::kLevelReward; ++i) {
      SetSpriteOrLog(*_ImageRewardStars[static_cast<size_t>(i)], i < shownReward_ ? "Image/ui/star" : "Image/ui/star_empty");
    }
  }
  const InvenGridManager* board = ItemButtonScript::invenManager().Get();
  // Without a board the full allowance is shown; with one, the count stops at 0 even if more tips
  // were used than allowed.
  const int32_t tipsLeft = board ? std::max(0, rules::kMaxTips - board->_nCurrentTip) : rules::kMaxTips;
  if (tipsLeft != shownTipsLeft_) {
    shownTipsLeft_ = tipsLeft;
    _TextTipsLeft->SetText(NewTableFormat("Tips left", {std::to_string(tipsLeft)}));
    // With none left the button says so instead of taking presses that do nothing.
    _BtnShowNext->SetInteractable(tipsLeft > 0);
  }
  // No board or no move record leaves `moves` null, and both buttons are then drawn as
  // unavailable.
  const BlockMoves* moves = board ? board->moves.Get() : nullptr;
  ShowAvailable(*_BtnUndo, moves && moves->CanUndo(), shownCanUndo_);
  ShowAvailable(*_BtnRedo, moves && moves->CanRedo(), shownCanRedo_);
  if (gm._nSoundSetting != shownSound_) {
    shownSound_ = gm._nSoundSetting;
    SetSpriteOrLog(*_ImageSound, shownSound_ == 0 ? "Image/setting/setting_icon_sound_off" : "Image/setting/setting_icon_sound_on");
  }
}

// The reward goes down with each tip the player gets; a refused one costs nothing.
void GameToolUI::OnTipButton() {
  GameFlow& gm = RequireGameManager();
  // The tip comes first, because its result decides whether the reward drops. A reward of 0 stays
  // 0, so a further tip cannot make it negative.
  if (gm.NextTip()) gm._nTip = std::max(0, gm._nTip - 1);
  ShowState();
}
