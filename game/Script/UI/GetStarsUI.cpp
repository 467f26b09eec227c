/*
 * Shows whether the daily reward is still there and collects it through the menu object. This
 * screen keeps no copy of the taken state: it asks the menu on start and again after each press on
 * collect. A text or button that is not found is skipped.
 */
#include "Script/UI/GetStarsUI.h"

#include "Script/GameFlow.h"
#include "Script/Misc/Require.h"
#include "Script/UI/ChildLookup.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/NewTable.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

void GetStarsUI::Start() {
  const engine::GameObject& root = gameObject();
  _TextDaily = FindInChildren<engine::Text>(root, "Card/TextDaily");
  _BtnCollect = FindInChildren<engine::Button>(root, "Card/ButtonCollect");
  _BtnClose = FindInChildren<engine::Button>(root, "Card/ButtonClose");
  const engine::Ref<GetStarsUI> self(this);
  if (_BtnCollect) _BtnCollect->onClick.AddListener([self] { self->OnCollectButton(); });
  if (_BtnClose) _BtnClose->onClick.AddListener([] { RequireGameManager().CloseGetStarsUI(); });
  ShowDailyReward();
}

void GetStarsUI::ShowDailyReward() {
  const bool taken = RequireGameManager()._MainUI->IsDailyRewardTaken();
  if (_TextDaily) _TextDaily->SetText(NewTableText(taken ? "Daily reward taken" : "Daily reward ready"));
  if (_BtnCollect) _BtnCollect->gameObject().SetActive(!taken);
}

// The menu's own daily reward, so the stamp, the collected mark and the flying star agree.
void GetStarsUI::OnCollectButton() {
  RequireGameManager()._MainUI->OnDailyRewardButton();
  // The state is asked for again, so the button goes away only when the menu reports the reward as
  // taken.
  ShowDailyReward();
}
