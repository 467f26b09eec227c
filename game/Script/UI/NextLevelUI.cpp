/*
 * Builds the level complete screen once, in Start, from the game manager's current level and its
 * star reward _nTip. Child parts are looked up by name and used only if found. The reward text
 * depends on the stored best for the level, while the row of stars shows the full _nTip, so the
 * two can differ on a replay.
 */
#include "Script/UI/NextLevelUI.h"

#include <string>

#include "Rules/LevelProgress.h"
#include "Script/GameFlow.h"
#include "Script/Misc/LevelBest.h"
#include "Script/Misc/Require.h"
#include "Script/UI/ChildLookup.h"
#include "Script/UI/NewTable.h"
#include "engine/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

void NextLevelUI::Start() {
  const GameFlow& gm = RequireGameManager();
  const engine::GameObject& root = gameObject();
  _ImageStar = FindInChildren<engine::Image>(root, "ImageStar");
  _ObjStarInfo = root.FindChild("StarInfo");
  if (!_ObjStarInfo) LogMissingChild(root, "StarInfo");
  _TextTitle = FindInChildren<engine::Text>(root, "TextTitle");

  // A missing part of the template is logged above; the rest of the screen still works.
  if (_TextTitle) _TextTitle->SetText(NewTableText("Level") + " " + std::to_string(gm._nCurrentLevel));
  // What Next Level adds to the balance.
  if (const engine::Ref<engine::Text> reward = FindInChildren<engine::Text>(root, "TextReward")) {
    // Played again, the level pays what beats the best earned on it before.
    const int32_t best = LevelBest::Read(gm._nCurrentLevel);
    // With a best of 0 and _nTip 3 the text ends in " +3". With an earlier best, "{0}" is the part
    // beyond it and "{1}" the best itself.
    reward->SetText(best > 0 ? NewTableFormat("Reward beyond best", {std::to_string(rules::StarsBeyondBest(gm._nTip, best)),
                                                                     std::to_string(best)})
                             : NewTableText("Reward") + " +" + std::to_string(gm._nTip));
  }
  if (_ImageStar && _ObjStarInfo) {
    // ImageStar serves as the pattern and stays where it is; with _nTip 3, three copies go under
    // StarInfo, and with 0 none.
    for (int i = 0; i < gm._nTip; ++i) {
      engine::GameObject* star = engine::Instantiate(_ImageStar->gameObject());
      star->SetParent(_ObjStarInfo.Get(), true);
    }
  }

  _BtnNextLevel = FindInChildren<engine::Button>(root, "Bottom/ButtonNextLevel");
  // The game manager is looked up at the press, so the handler holds no reference to this screen.
  if (_BtnNextLevel) _BtnNextLevel->onClick.AddListener([] { RequireGameManager().NextLevel(); });
  _BtnReplay = FindInChildren<engine::Button>(root, "Bottom/ButtonReplay");
  if (_BtnReplay) _BtnReplay->onClick.AddListener([] { RequireGameManager().ReplayLevel(); });
}
