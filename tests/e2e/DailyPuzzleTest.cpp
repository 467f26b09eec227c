// Today's puzzle from the menu to its reward, played through the pointer: the day comes from the
// test's calendar, the reward is paid and saved once a day, and the board holds the numbered
// level again afterwards.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GamePlayer.h"
#include "LevelPlan.h"
#include "Rules/DailyPuzzle.h"
#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/Misc/Require.h"
#include "Script/UI/GameToolUI.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/MsgBoxUI.h"
#include "engine/GameObject.h"
#include "engine/StateDump.h"
#include "engine/Time.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"

namespace {

using testsupport::LiveGame;

// Two days in a row, so one test can cross from a solved day to a fresh one.
constexpr rules::CalendarDay kToday{2027, 1, 5};
constexpr rules::CalendarDay kTomorrow{2027, 1, 6};

class DailyPuzzleGame : public testing::Test {
 protected:
  // The members are built before this body runs, so the game is already up when the day is pinned.
  DailyPuzzleGame() { SetDay(kToday); }
  // The pinned day is static and would otherwise carry over into the next test.
  ~DailyPuzzleGame() override { engine::Calendar::SetToday(std::nullopt); }

  static void SetDay(rules::CalendarDay day) { engine::Calendar::SetToday(engine::LocalDate{day.year, day.month, day.day}); }

  // Works out the expected puzzle with the game's own rule and the running scene's catalogue, so
  // no layout is written down here. It needs the live scene, where the object tagged ItemDatabase
  // is found.
  static std::vector<LevelRow> RowsOf(rules::CalendarDay day) {
    const rules::Catalogue catalogue = RequireComponent<LoadItemDatabase>(RequireWithTag("ItemDatabase")).Kinds();
    std::vector<LevelRow> rows;
    for (const rules::LevelBlock& block : rules::DailyPuzzle(catalogue, day)) rows.push_back({block.kind, block.size, block.anchor});
    return rows;
  }

  // The obstacles a level lays at its start, as text to compare.
  static std::string Obstacles(const std::vector<LevelRow>& rows) {
    std::string text;
    // Only the first three rows count, and a shorter list simply gives a shorter text.
    for (size_t i = 0; i < 3 && i < rows.size(); ++i) {
      text += std::to_string(rows[i].id) + " " + rows[i].size.ToString() + " at " + rows[i].anchor.ToString() + "; ";
    }
    return text;
  }
  // Goes through the same text as the expected rows, so the two can be compared as strings.
  static std::string ObstaclesOnBoard() {
    std::vector<LevelRow> rows;
    for (const rules::LevelBlock& block : ItemButtonScript::invenManager()->levelRows) rows.push_back({block.kind, block.size, block.anchor});
    return Obstacles(rows);
  }

  // Built anew at each call, so every check sees the state of that moment.
  static nlohmann::json Dump() { return engine::StateDump::Build()["dailyPuzzle"]; }
  // Reads the file on disk, so a check on it proves that the value was saved and not just held in
  // memory.
  nlohmann::json Saved() const { return nlohmann::json::parse(live.dataDir().Read("prefs.json")); }

  // Works only while the main menu is there to be clicked.
  void PressDailyPuzzle() { live.Click(*engine::GameObject::Find("Canvas")->FindChild("MainUI/Center/ButtonDailyPuzzle")); }
  void CloseMessage() {
    live.Click(LiveGame::game()._MsgBoxUI->_BtnButtonClose->gameObject());
    live.runtime().Step(2);
  }
  // Lays the rows of the day it is given, so that must be the day of the puzzle on the board.
  void Solve(rules::CalendarDay day) {
    player.LayRows(RowsOf(day), "the puzzle of " + day.Iso());
    live.runtime().Step(2);
  }

  // Must stand before player, which is built from it and is destroyed first. The game begins at
  // level 5 with 10 stars, the numbers the balance checks start from.
  LiveGame live{{1920, 1080}, R"({"CurrentLevel": 5, "LevelStar": 10})"};
  GamePlayer player{live};
};

// One game goes through all the stages, as each builds on what the last one left. With the reward
// of 3 that the message names, the balance goes from 10 to 13, stays at 13 after the repeat and
// reaches 16 the next day.
TEST_F(DailyPuzzleGame, PaysItsStarsOnceADaySavedAtOnceAndGivesTheBoardBack) {
  GameManager& game = LiveGame::game();
  // Taken before the puzzle replaces the board, to compare with what comes back.
  const std::string level5 = ObstaclesOnBoard();
  // Compares the whole object, so an added or missing key fails too.
  EXPECT_EQ(Dump(), (nlohmann::json{
                        {"name", "DailyPuzzle"}, {"today", "2027-01-05"}, {"solvedToday", false}, {"playing", nullptr}, {"lastSolve", nullptr}}));

  PressDailyPuzzle();
  ASSERT_TRUE(game._GameToolUI);
  EXPECT_EQ(Dump()["playing"], "2027-01-05");
  EXPECT_EQ(ObstaclesOnBoard(), Obstacles(RowsOf(kToday)));
  EXPECT_EQ(game._nTip, rules::kDailyPuzzleStars);
  Solve(kToday);

  // Back in the menu with the stars, saved as they were earned, and a message that says so; the
  // numbered level is back.
  EXPECT_FALSE(game._GameToolUI);
  EXPECT_EQ(Dump()["lastSolve"], (nlohmann::json{{"date", "2027-01-05"}, {"starsPaid", rules::kDailyPuzzleStars}, {"alreadyRewarded", false}}));
  // Stops the test here if there is no message, because the next line reads through the pointer.
  ASSERT_TRUE(game._MsgBoxUI);
  EXPECT_EQ(game._MsgBoxUI->_TextContext->text(), "Reward +3. A new puzzle comes tomorrow.");
  CloseMessage();
  EXPECT_TRUE(game._MainUI->gameObject().activeInHierarchy());
  EXPECT_EQ(game._nLevelStar, 10 + rules::kDailyPuzzleStars);
  EXPECT_EQ(Saved()["LevelStar"], 10 + rules::kDailyPuzzleStars);
  // The preference holds the day without dashes, unlike the dump.
  EXPECT_EQ(Saved()["DailyPuzzle"], "20270105");
  EXPECT_EQ(Dump()["solvedToday"], true);
  EXPECT_TRUE(engine::GameObject::Find("Canvas")->FindChild("MainUI/Center/ButtonDailyPuzzle/ImageDone")->activeSelf());
  EXPECT_EQ(ObstaclesOnBoard(), level5);
  EXPECT_EQ(game._nCurrentLevel, 5);

  // Solved again the same day: no more stars, and the message says why.
  PressDailyPuzzle();
  // The reward on offer is already 0 when the solved puzzle opens, not just when it is solved
  // again.
  EXPECT_EQ(game._nTip, 0);
  Solve(kToday);
  EXPECT_EQ(game._nLevelStar, 10 + rules::kDailyPuzzleStars);
  EXPECT_EQ(Dump()["lastSolve"], (nlohmann::json{{"date", "2027-01-05"}, {"starsPaid", 0}, {"alreadyRewarded", true}}));
  ASSERT_TRUE(game._MsgBoxUI);
  EXPECT_EQ(game._MsgBoxUI->_TextContext->text(),
            "Today's stars are already earned, so this time there are none. A new puzzle comes tomorrow.");
  CloseMessage();

  // The next day has a puzzle of its own, and its reward.
  SetDay(kTomorrow);
  // Moving the calendar is enough: no step or restart comes between the new day and this answer.
  EXPECT_EQ(Dump()["solvedToday"], false);
  PressDailyPuzzle();
  // Shows only that the obstacles differ from the day before; that they belong to the new day is
  // tested by solving with its rows and being paid.
  EXPECT_NE(ObstaclesOnBoard(), Obstacles(RowsOf(kToday)));
  Solve(kTomorrow);
  EXPECT_EQ(game._nLevelStar, 10 + 2 * rules::kDailyPuzzleStars);
  EXPECT_EQ(Saved()["DailyPuzzle"], "20270106");
}

// Lowers the puzzle's reward and leaves unsolved, then checks that the level's own reward, the
// board and the saved day are untouched.
TEST_F(DailyPuzzleGame, LeavingMidwayKeepsTheLevelsRewardAndPaysNothing) {
  GameManager& game = LiveGame::game();
  const std::string level5 = ObstaclesOnBoard();
  PressDailyPuzzle();
  // The title is read before the exit, since this reference leads into a screen that is gone
  // afterwards.
  const engine::Text& title = *game._GameToolUI->_TextLevel;
  EXPECT_EQ(title.text(), "Daily puzzle");
  game._GameToolUI->OnTipButton();  // lowers the puzzle's reward, not the level's
  live.Click(*game._GameToolUI->gameObject().FindChild("ButtonExit"));
  live.runtime().Step(2);

  EXPECT_FALSE(game._GameToolUI);
  EXPECT_EQ(ObstaclesOnBoard(), level5);
  // The level's full 3, although a tip was used in the puzzle.
  EXPECT_EQ(game._nTip, 3);
  EXPECT_EQ(Dump()["solvedToday"], false);
  EXPECT_EQ(Dump()["playing"], nullptr);
  // Leaving does not count as a solve, not even as one that paid 0.
  EXPECT_EQ(Dump()["lastSolve"], nullptr);
  // Asks for the key itself, so even an empty stored day would fail.
  EXPECT_FALSE(Saved().contains("DailyPuzzle"));
}

}  // namespace
