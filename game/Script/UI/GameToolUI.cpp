#include "Script/UI/GameToolUI.h"

#include <algorithm>
#include <string>

#include "Script/GameManager.h"
#include "Script/Misc/Require.h"
#include "Script/UI/NewTable.h"
#include "engine/Log.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

void GameToolUI::OnEnable() { SetGameToolLevel(); }

void GameToolUI::Start() { InitItem(); }

void GameToolUI::RemapReferences(const engine::ReferenceMap& m) {
  for (auto* button : {&_BtnShowNext, &_BtnRetry, &_BtnPlayAd, &_BtnExit, &_BtnSound, &_BtnFace}) m.Remap(*button);
  m.Remap(_TextLevel);
}

void GameToolUI::SetGameToolLevel() {
  _TextLevel->SetText(NewTableText("Level") + " " + std::to_string(RequireGameManager()._nCurrentLevel));
}

void GameToolUI::InitItem() {
  SetGameToolLevel();
  const engine::Ref<GameToolUI> self(this);
  _BtnShowNext->onClick.AddListener([self] { self->OnTipButton(); });
  _BtnRetry->onClick.AddListener([] {
    engine::Log::Info("_BtnRetry");
    RequireGameManager().ReplayLevel();
  });
  _BtnPlayAd->onClick.AddListener([] { engine::Log::Info("_BtnPlayAd"); });
  _BtnExit->onClick.AddListener([] { RequireGameManager().ExitGameToMainUI(); });
  _BtnSound->onClick.AddListener([] { engine::Log::Info("_BtnSound"); });
  _BtnFace->onClick.AddListener([] { engine::Log::Info("_BtnFace"); });
}

// The reward goes down with each tip the player gets; a refused one costs nothing.
void GameToolUI::OnTipButton() {
  GameManager& gm = RequireGameManager();
  if (gm.NextTip()) gm._nTip = std::max(0, gm._nTip - 1);
}
