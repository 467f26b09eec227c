/*
 * Fills the end card once on start with the level count, the stars the game holds at that moment
 * and a way back to the menu. A child that is not found is skipped, and the rest still works.
 */
#include "Script/UI/GameCompleteUI.h"

#include <string>

#include "Rules/LevelRules.h"
#include "Script/GameFlow.h"
#include "Script/Misc/Require.h"
#include "Script/UI/ChildLookup.h"
#include "Script/UI/NewTable.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

void GameCompleteUI::Start() {
  const GameFlow& gm = RequireGameManager();
  const engine::GameObject& root = gameObject();
  _TextBody = FindInChildren<engine::Text>(root, "Card/TextBody");
  _TextStars = FindInChildren<engine::Text>(root, "Card/Stars/TextStars");
  _BtnMenu = FindInChildren<engine::Button>(root, "Card/ButtonMenu");
  if (_TextBody) _TextBody->SetText(NewTableFormat("Finished all levels", {std::to_string(rules::kLevelCount)}));
  if (_TextStars) _TextStars->SetText(std::to_string(gm._nLevelStar));
  if (_BtnMenu) {
    _BtnMenu->onClick.AddListener([] {
      GameFlow& game = RequireGameManager();
      // The screen is closed before the game leaves for the menu.
      game.CloseGameCompleteUI();
      game.ExitGameToMainUI();
    });
  }
}
