#include "support/game/GameScreens.h"

#include <string>

#include "Script/DailyPuzzle.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/UI/SettingUI.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "support/game/DeadEndMoves.h"
#include "support/game/ScreenPaths.h"

namespace testsupport {
namespace {

void Press(LiveGame& live, const char* path) { live.Click(*engine::GameObject::Find("Canvas")->FindChild(path)); }

// Today's puzzle from the menu, filled by the tips' blocks (which cost nothing taken this way).
void SolveTodaysPuzzle(LiveGame& live) {
  Press(live, "MainUI/Center/ButtonDailyPuzzle");
  InvenGridManager& board = ItemButtonScript::invenManager().Require();
  for (size_t tip = 0; tip < board.levelRows.size() && LiveGame::game()._GameToolUI; ++tip) board.NextTip();
  live.runtime().Step(2);
}

}  // namespace

const std::vector<ScreenCase>& GameScreens() {
  static const std::vector<ScreenCase> screens = {
      {"Menu", "", [](LiveGame&) {}},
      // A block turned, so that Retry has something to undo.
      {"LevelTwo", R"("CurrentLevel": 2)",
       [](LiveGame& live) {
         Press(live, "MainUI/ButtonPlay");
         Press(live, "ItemListPanel/ItemScrollView/Viewport/ItemListContent/ItemButtonPrefab(Clone)");
       }},
      // The Domino laid where the level cannot be finished: the dead-end notice shows.
      {"DeadEnd", R"("CurrentLevel": 2)",
       [](LiveGame& live) {
         Press(live, "MainUI/ButtonPlay");
         StoreDominoIntoADeadEnd();
         live.runtime().Step(2);
       }},
      // As on level 2, a block turned so that Retry has something to undo.
      {"DailyPuzzle", "",
       [](LiveGame& live) {
         Press(live, "MainUI/Center/ButtonDailyPuzzle");
         Press(live, "ItemListPanel/ItemScrollView/Viewport/ItemListContent/ItemButtonPrefab(Clone)");
       }},
      // Today's puzzle solved, and solved again the same day: what it paid, or why nothing.
      {"DailyPuzzleSolved", "", [](LiveGame& live) { SolveTodaysPuzzle(live); }},
      {"DailyPuzzleSolvedAgain", "",
       [](LiveGame& live) {
         engine::PlayerPrefs::SetString(DailyPuzzle::kSolvedKey, DailyPuzzle::Today().Stamp());
         SolveTodaysPuzzle(live);
       }},
      {"Tutorial", "", [](LiveGame& live) { Press(live, "MainUI/ButtonPlay"); }},
      {"LanguagePanel", "", [](LiveGame& live) { Press(live, "MainUI/Right/ButtonLocalization"); }},
      {"OutOfStars", "", [](LiveGame&) { LiveGame::game().OpenMsgBoxUI(0); }},
      {"Rules", "", [](LiveGame&) { LiveGame::game().OpenMsgBoxUI(1); }},
      {"AllLevelsDone", R"("CurrentLevel": 3000)", [](LiveGame&) { LiveGame::game().OpenMsgBoxUI(2); }},
      {"Gallery", R"("OpenFaceBg3": 1)", [](LiveGame&) { LiveGame::game().OpenFaceUI(); }},
      {"Settings", "", [](LiveGame&) { LiveGame::game().OpenSettingUI(); }},
      // The settings scrolled to their end, where the last rows are.
      {"SettingsScrolled", "",
       [](LiveGame& live) {
         LiveGame::game().OpenSettingUI();
         live.runtime().Step();
         live.runtime().MoveTo(LiveGame::CentreOf(ChildAt(LiveGame::game()._SettingUI->gameObject(), "ScrollView")));
         for (int i = 0; i < 20; ++i) live.runtime().Wheel(-1);
       }},
      // Larger text on the screens with the most of it.
      {"SettingsLargerText", R"("LargerText": 1)", [](LiveGame&) { LiveGame::game().OpenSettingUI(); }},
      {"MenuLargerText", R"("LargerText": 1)", [](LiveGame&) {}},
      {"LevelTwoListRight", R"("CurrentLevel": 2, "ListOnRight": 1, "LargerText": 1)",
       [](LiveGame& live) {
         Press(live, "MainUI/ButtonPlay");
         Press(live, "ItemListPanel/ItemScrollView/Viewport/ItemListContent/ItemButtonPrefab(Clone)");
       }},
      {"TutorialListRight", R"("ListOnRight": 1)", [](LiveGame& live) { Press(live, "MainUI/ButtonPlay"); }},
      {"GetStars", "", [](LiveGame&) { LiveGame::game().OpenGetStarsUI(); }},
      {"LevelComplete", R"("CurrentLevel": 5)", [](LiveGame&) { LiveGame::game().OpenNextLevelUI(); }},
      {"GameComplete", R"("CurrentLevel": 40)", [](LiveGame&) { LiveGame::game().OpenGameCompleteUI(); }},
      // Some levels finished with stars, the level reached, and the locked ones beyond it.
      {"LevelMap", R"("CurrentLevel": 12, "LevelBest1": 3, "LevelBest2": 1, "LevelBest11": 2)",
       [](LiveGame& live) { Press(live, "MainUI/ButtonLevelMap"); }},
  };
  return screens;
}

std::string ScreenPrefs(const ScreenCase& screen, std::string_view extra) {
  std::string members = screen.prefs;
  if (!members.empty() && !extra.empty()) members += ", ";
  members += extra;
  return members.empty() ? std::string() : "{" + members + "}";
}

}  // namespace testsupport
