// The game flow: stored progress at creation, stars over tips and level advances, the level
// limits, one screen of each kind, backgrounds and the state dump.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Scene/ScreenTemplates.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/MsgBoxUI.h"
#include "Script/UI/NextLevelUI.h"
#include "Script/UI/StarInfoUI.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StateDump.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "support/game/GameListScene.h"

using testsupport::GameListScene;
using testsupport::GameListSceneOptions;

namespace {

// The scene with the real screen templates, and a menu and star panel carrying what the game
// flow writes to.
GameListSceneOptions WithScreens(std::map<std::string, int32_t> storedInts) {
  // The callback captures nothing, so the options can be returned and copied freely. Tests may
  // still add to them, as the damaged-level ones do with overlay files, before the scene is built.
  GameListSceneOptions options;
  options.storedInts = std::move(storedInts);
  options.addToCanvas = [](engine::GameObject& canvas, GameManager& game) {
    // Registered while the scene is set up, so a test that replaces a template has to do it after
    // the scene exists.
    RegisterScreenTemplates();
    engine::GameObject& menu = *canvas.AddChild("MainUI");
    auto& mainUI = *menu.AddComponent<MainUI>();
    mainUI._ImageBg = menu.AddChild("ImageBg")->AddComponent<engine::Image>();
    mainUI._TextLevel = menu.AddChild("TextLevel")->AddComponent<engine::Text>();
    engine::GameObject& stars = *canvas.AddChild("StarInfoUI");
    auto& starInfo = *stars.AddComponent<StarInfoUI>();
    stars.AddChild("ImageBg")->AddChild("TextStarInfo")->AddComponent<engine::Text>();  // found at its Start
    // The game reaches these screens through its own fields, so each one has to be set here; the
    // components themselves belong to the canvas.
    game._MainUI = &mainUI;
    game._StarInfoUI = &starInfo;
    game._ImageGameBg = canvas.AddChild("ImageGameBg")->AddComponent<engine::Image>();
  };
  return options;
}

// What the preference file holds: only what the last Save wrote.
nlohmann::json SavedPrefs(const GameListScene& scene) {
  // With no file yet the result is an empty object, not an error: value() then gives its default,
  // and [] on the returned copy gives null, which equals no number.
  std::ifstream file(scene.data.File("prefs.json"));
  if (!file) return nlohmann::json::object();
  return nlohmann::json::parse(file);
}

// Looks at the canvas's direct children and compares whole names, so a screen made from a template
// is asked for with its "(Clone)" ending.
int CountScreens(const GameManager& game, const std::string& name) {
  int count = 0;
  const engine::GameObject& canvas = *game._Canvas;
  for (int i = 0; i < canvas.childCount(); ++i) count += canvas.GetChild(i)->name == name ? 1 : 0;
  return count;
}

// Checks the defaults twice, in the game's fields and in the state dump, so that the two cannot
// drift apart.
TEST(GameFlowStart, AnEmptyStoreStartsAtLevel1With99StarsAndARewardOf3) {
  GameListScene scene(WithScreens({}));
  EXPECT_EQ(scene.game()._nCurrentLevel, 1);
  EXPECT_EQ(scene.game()._nLevelStar, 99);
  EXPECT_EQ(scene.game()._nTip, 3);
  EXPECT_EQ(GameManager::ins(), &scene.game());
  EXPECT_EQ(scene.game()._Canvas->name, "Canvas");

  const nlohmann::json dump = engine::StateDump::Build();
  EXPECT_EQ(dump["level"], 1);
  EXPECT_EQ(dump["stars"], 99);
  EXPECT_EQ(dump["levelReward"], 3);
  EXPECT_EQ(dump["tipsTaken"], 0);
  EXPECT_EQ(dump["step"], 10);  // level 1 places ten blocks
  EXPECT_EQ(dump["screens"], nlohmann::json::array({"MainUI"}));
  EXPECT_TRUE(dump["msgBoxType"].is_null());
  EXPECT_EQ(dump["list"]["items"], nlohmann::json::array({10}));  // the rest lie on the tutorial's board
}

TEST(GameFlowStart, ANegativeStoredBalanceIsReadAsZeroAndWrittenBack) {
  GameListScene scene(WithScreens({{"CurrentLevel", 2}, {"LevelStar", -4}}));
  EXPECT_EQ(scene.game()._nLevelStar, 0);
  // The default of 99 differs from the expected 0, so a key that had been dropped instead of
  // rewritten would fail.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelStar", 99), 0);
}

// Starts at level 2 unless told otherwise, which keeps level 1's tutorial out of the flow tests.
class GameFlowTest : public ::testing::Test {
 protected:
  explicit GameFlowTest(std::map<std::string, int32_t> storedInts = {{"CurrentLevel", 2}})
      : scene(WithScreens(std::move(storedInts))) {}
  // Has to stay above `game`: members are initialised in the order they are declared, and `game`
  // is taken from the scene.
  GameListScene scene;
  GameManager& game = scene.game();

  // A tip from the toolbar: the star through the game flow, then the lowered reward.
  void TakeTip() {
    // NextTip takes the star and lays the blocks, while the reward is lowered here, by the caller.
    // From 3 it goes 2, 1, 0 and then stays at 0.
    game.NextTip();
    game._nTip = std::max(0, game._nTip - 1);
  }
};

TEST_F(GameFlowTest, TwoTipsThenNextLevelCostTwoStarsGiveOneAndResetTheReward) {
  TakeTip();
  TakeTip();
  EXPECT_EQ(game._nLevelStar, 97);
  EXPECT_EQ(scene.board()._nCurrentTip, 2);
  EXPECT_EQ(SavedPrefs(scene)["LevelStar"], 97) << "each tip saves";

  // The screen is opened first so that the check for its absence below shows NextLevel closing it.
  game.OpenNextLevelUI();
  game.NextLevel();
  // The two tips left 97 stars and a reward of 3 - 2 = 1, so the advance pays 97 + 1 = 98. The
  // reward goes back to 3 only after it is paid; resetting it first would give 100.
  EXPECT_EQ(game._nLevelStar, 98);
  EXPECT_EQ(game._nTip, 3);
  EXPECT_EQ(game._nCurrentLevel, 3);
  EXPECT_FALSE(game._NextLevelUI);
  EXPECT_EQ(scene.game()._StarInfoUI->_TextStarInfo->text(), "98");
  EXPECT_EQ(SavedPrefs(scene)["CurrentLevel"], 3);
  EXPECT_EQ(SavedPrefs(scene)["LevelStar"], 98);
  // The line joins the reward paid with the balance after it, and the next one reports the reset
  // to 3.
  EXPECT_TRUE(scene.log.Contains("_nTip = 1_nLevelStar = 98"));
  EXPECT_TRUE(scene.log.Contains("重置 _nTip = 3"));
}

// A replay gives back the board's tip count but not the reward. Were the reward reset as well, a
// player could take tips, replay, and still earn the full 3.
TEST_F(GameFlowTest, AReplayAfterTwoTipsKeepsTheLoweredRewardAndTheStars) {
  TakeTip();
  TakeTip();
  game.ReplayLevel();
  EXPECT_EQ(game._nTip, 1);
  EXPECT_EQ(game._nLevelStar, 97);
  EXPECT_EQ(scene.board()._nCurrentTip, 0);
  EXPECT_TRUE(scene.log.Contains("重玩本关"));
}

TEST_F(GameFlowTest, AfterTheEighthTipATipTakesNoStarAndStoresNothing) {
  // A real tip first, so that the file holds 98 before the marker goes into the store in memory.
  game.NextTip();
  ASSERT_EQ(game._nLevelStar, 98);
  scene.board()._nCurrentTip = 8;  // the board's last tip given, the board not yet full
  engine::PlayerPrefs::SetInt("LevelStar", 12345);  // a marker: a write would replace it
  scene.log.Clear();

  game.NextTip();
  EXPECT_EQ(game._nLevelStar, 98);
  // The marker tells two failures apart: a write to the store would replace 12345, while a save
  // alone would carry 12345 into the file, which must still say 98.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelStar"), 12345);
  EXPECT_EQ(SavedPrefs(scene)["LevelStar"], 98);
  EXPECT_TRUE(scene.log.Contains("结束提示！！！"));
  EXPECT_FALSE(game._MsgBoxUI);
}

TEST_F(GameFlowTest, PlayHidesTheMenuShowsTheStarsAndOpensTheToolbar) {
  game.PlayGame();
  EXPECT_FALSE(game._MainUI->gameObject().activeSelf());
  EXPECT_TRUE(game._GameToolUI);
  EXPECT_FALSE(game._GuideUI) << "the tutorial is level 1's";
  EXPECT_EQ(game._StarInfoUI->_TextStarInfo->text(), "99");

  // Leaving undoes what Play did: the menu is active again and the toolbar is gone.
  game.ExitGameToMainUI();
  EXPECT_TRUE(game._MainUI->gameObject().activeSelf());
  EXPECT_FALSE(game._GameToolUI);
  EXPECT_EQ(game._MainUI->_TextLevel->text(), "Level 2 of 40");
}

TEST_F(GameFlowTest, OneMessageBoxAtATimeKeepingItsOwnType) {
  game.OpenMsgBoxUI(1);
  // Ignored while the first box is up: neither a second box nor a change of type may result.
  game.OpenMsgBoxUI(0);
  scene.rt.Step();
  EXPECT_EQ(game._MsgBoxUI->_nType, 1);
  EXPECT_EQ(CountScreens(game, "MsgBoxUI(Clone)"), 1);

  game.CloseMsgBoxUI();
  // A second close with no box open has to be harmless. The frame that follows comes before the
  // children are counted.
  game.CloseMsgBoxUI();
  scene.rt.Step();
  EXPECT_EQ(CountScreens(game, "MsgBoxUI(Clone)"), 0);
  // Closing must clear the game's hold on the old box, or this type 0 would be turned away like
  // the one above.
  game.OpenMsgBoxUI(0);
  EXPECT_EQ(game._MsgBoxUI->_nType, 0);
  EXPECT_EQ(engine::StateDump::Build()["msgBoxType"], 0);
}

TEST_F(GameFlowTest, AMissingScreenTemplateIsLoggedAndOpensNothing) {
  // Stands in for the template registered with the scene: the factory exists but returns no
  // object, so the game has to cope with a null screen.
  engine::Resources::RegisterTemplate("UI/FaceUI", [] { return std::unique_ptr<engine::GameObject>(); });
  game.OpenFaceUI();
  EXPECT_FALSE(game._FaceUI);
  EXPECT_TRUE(scene.log.ContainsAt(engine::LogLevel::Error, "UI/FaceUI"));
}

TEST_F(GameFlowTest, Background7IsSavedAndShownOnTheMenuAndBehindTheBoard) {
  game.ChangeGameBg(7);
  // Read with a default of -1, so a background that was applied but not saved fails as a wrong
  // number.
  EXPECT_EQ(SavedPrefs(scene).value("GameBg", -1), 7);
  ASSERT_TRUE(game._ImageGameBg->sprite());
  EXPECT_EQ(game._ImageGameBg->sprite()->name, "Image/bg/bg7");
  EXPECT_EQ(game._MainUI->_ImageBg->sprite(), game._ImageGameBg->sprite());
}

TEST_F(GameFlowTest, AddedStarsAreSavedAndShownAtOnce) {
  game.AddStar(5);
  // 99 + 5 = 104, checked in the field, the file and the label, which AddStar has to keep in step.
  EXPECT_EQ(game._nLevelStar, 104);
  EXPECT_EQ(SavedPrefs(scene).value("LevelStar", -1), 104);
  EXPECT_EQ(game._StarInfoUI->_TextStarInfo->text(), "104");
}

class NoStarsTest : public GameFlowTest {
 protected:
  // The map replaces the fixture's default whole, so the level has to be given again beside the
  // empty balance.
  NoStarsTest() : GameFlowTest({{"CurrentLevel", 2}, {"LevelStar", 0}}) {}
};

TEST_F(NoStarsTest, ATipWithNoStarsOpensBoxType0AndPlacesNothing) {
  // Taken before the tip, to show that a refused tip leaves the board's step count alone.
  const int32_t step = scene.board()._nStep;
  game.NextTip();
  EXPECT_EQ(game._nLevelStar, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelStar", 99), 0);
  ASSERT_TRUE(game._MsgBoxUI);
  EXPECT_EQ(game._MsgBoxUI->_nType, 0);
  EXPECT_EQ(scene.board()._nCurrentTip, 0);
  EXPECT_EQ(scene.board()._nStep, step);
  EXPECT_TRUE(scene.log.Contains("星星消耗完毕!!!"));
}

class LastLevelTest : public GameFlowTest {
 protected:
  // 40 is the last level, as the menu's "Level 2 of 40" also shows.
  LastLevelTest() : GameFlowTest({{"CurrentLevel", 40}}) {}
};

TEST_F(LastLevelTest, NextLevelAt40PaysTheRewardAndEndsTheGameOnTheSameLevel) {
  game.OpenNextLevelUI();
  // Set to differ from the full reward, so the sums can be told apart: 99 + 2 = 101, where paying
  // 3 would give 102. The reward is reset to 3 even though no level follows.
  game._nTip = 2;
  game.NextLevel();
  EXPECT_TRUE(game._GameCompleteUI);
  EXPECT_FALSE(game._NextLevelUI);
  EXPECT_FALSE(game._MsgBoxUI);
  EXPECT_EQ(game._nCurrentLevel, 40);
  EXPECT_EQ(game._nLevelStar, 101);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelStar", 0), 101);
  EXPECT_EQ(game._nTip, 3);
}

class LevelLimitTest : public GameFlowTest {
 protected:
  LevelLimitTest() : GameFlowTest({{"CurrentLevel", 3000}}) {}
};

TEST_F(LevelLimitTest, PlayAndTheLevelCheckAt3000OpenBoxType2) {
  // Unlike level 40, which opens and ends the game at its advance, 3000 is turned away at Play:
  // the box opens over a menu that stays active.
  game.PlayGame();
  ASSERT_TRUE(game._MsgBoxUI);
  EXPECT_EQ(game._MsgBoxUI->_nType, 2);
  EXPECT_TRUE(game._MainUI->gameObject().activeSelf());
  EXPECT_FALSE(game._GameToolUI);
  EXPECT_FALSE(game.CheckAllLevel());
}

// Two blocks on one slot: the reader refuses the file.
constexpr const char* kDamagedLevel = "ID,SizeX,SizeY,SaveX,SaveY\n0,2,2,0,0\n1,1,1,1,1\n2,1,1,5,5\n";

// The message box the player meets on a level whose file is refused, and what it says.
void ExpectDamagedLevelBox(GameListScene& scene, int32_t level) {
  // A failed ASSERT leaves this helper only, not the test that called it, so the caller's later
  // checks still run.
  GameManager& game = scene.game();
  ASSERT_TRUE(game._MsgBoxUI);
  // A frame passes before the text is read, so that the new box has had its start.
  scene.rt.Step();
  EXPECT_EQ(game._MsgBoxUI->_nType, 4);
  EXPECT_EQ(game._MsgBoxUI->_TextContext->text(),
            "Level " + std::to_string(level) + " cannot be played: its file is damaged");
  EXPECT_TRUE(game._MainUI->gameObject().activeSelf());
  EXPECT_FALSE(game._GameToolUI);
  EXPECT_FALSE(game._GuideUI);
}

TEST(GameFlowDamagedLevel, NextLevelKeepsTheAdvanceAndTheRewardThenTheMenuSaysTheLevelCannotBePlayed) {
  GameListSceneOptions options = WithScreens({{"CurrentLevel", 5}, {"LevelStar", 10}});
  options.overlayFiles = {{"6.csv", kDamagedLevel}};
  GameListScene scene(options);
  GameManager& game = scene.game();
  game.PlayGame();
  game._nTip = 2;
  game.OpenNextLevelUI();

  game.NextLevel();
  // The advance is kept although level 6 cannot open: the reward was earned on level 5, so 10 + 2
  // = 12 is paid and both values are saved.
  EXPECT_EQ(game._nCurrentLevel, 6);
  EXPECT_EQ(game._nLevelStar, 12);
  EXPECT_EQ(game._nTip, 3);
  EXPECT_EQ(SavedPrefs(scene)["CurrentLevel"], 6);
  EXPECT_EQ(SavedPrefs(scene)["LevelStar"], 12);
  EXPECT_FALSE(game._NextLevelUI);
  EXPECT_TRUE(scene.board().levelRefused);
  EXPECT_TRUE(scene.log.ContainsAt(engine::LogLevel::Error, "Level 6 cannot be played: 6.csv: line 3: "));
  ExpectDamagedLevelBox(scene, 6);

  // Play again from the menu: the same message, and nothing is charged.
  game.CloseMsgBoxUI();
  // The first box has to go before Play is pressed again. As one box is shown at a time, it would
  // otherwise satisfy the check below without Play having done anything.
  scene.rt.Step();
  game.PlayGame();
  ExpectDamagedLevelBox(scene, 6);
  EXPECT_EQ(game._nLevelStar, 12);
  EXPECT_EQ(game._nTip, 3);
}

TEST(GameFlowDamagedLevel, PlayOnADamagedTutorialOpensNeitherTheLevelNorTheTutorial) {
  GameListSceneOptions options = WithScreens({{"CurrentLevel", 1}});
  options.overlayFiles = {{"1.csv", kDamagedLevel}};
  GameListScene scene(options);
  scene.game().PlayGame();
  // The helper also checks that the tutorial screen is absent, which matters here since level 1 is
  // the level that opens it.
  ExpectDamagedLevelBox(scene, 1);
  EXPECT_EQ(scene.game()._nLevelStar, 99);
}

TEST(GameFlowDamagedLevel, AReplayOfALevelWhoseFileBrokeMeanwhileGoesBackToTheMenu) {
  GameListScene scene(WithScreens({{"CurrentLevel", 5}}));
  GameManager& game = scene.game();
  game.PlayGame();
  // Level 5 is read intact at Play and broken only afterwards. The cache is cleared so that the
  // replay reads the new file and not the text already loaded.
  scene.data.Write("Resources/5.csv", kDamagedLevel);
  engine::Resources::ClearCache();

  game.ReplayLevel();
  ExpectDamagedLevelBox(scene, 5);
  EXPECT_EQ(game._nCurrentLevel, 5);
  EXPECT_EQ(game._nLevelStar, 99);
}

TEST(GameFlowDamagedLevel, APartialLevelOpens) {
  GameListSceneOptions options = WithScreens({{"CurrentLevel", 5}});
  // Two blocks cover 4 + 1 = 5 slots and leave the rest of the board empty. Gaps are no reason to
  // refuse a file; an overlap is. The step count is the number of blocks, 2.
  options.overlayFiles = {{"5.csv", "ID,SizeX,SizeY,SaveX,SaveY\n0,2,2,0,0\n1,1,1,5,5\n"}};
  GameListScene scene(options);
  scene.game().PlayGame();
  EXPECT_TRUE(scene.game()._GameToolUI);
  EXPECT_FALSE(scene.game()._MsgBoxUI);
  EXPECT_EQ(scene.board()._nStep, 2);
}

// A tip that would lay nothing takes no star, counts nothing, saves nothing and leaves the
// player's board as it is.
struct BrokenTipCase {
  // Also becomes the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* what;
  const char* levelFile;
  // How many tips succeed before the ones that must cost nothing. Each of them takes one star, so
  // 2 would mean an expected balance of 97.
  int32_t tipsThatPlace;
};

class BrokenLevelTipTest : public ::testing::TestWithParam<BrokenTipCase> {};

TEST_P(BrokenLevelTipTest, ATipThatWouldPlaceNothingCostsNothing) {
  GameListSceneOptions options = WithScreens({{"CurrentLevel", 2}});
  options.overlayFiles = {{"2.csv", GetParam().levelFile}};
  GameListScene scene(options);
  GameManager& game = scene.game();
  for (int32_t i = 0; i < GetParam().tipsThatPlace; ++i) ASSERT_TRUE(game.NextTip());
  // The baselines are taken after the tips that succeed, and the log is emptied, so that
  // everything compared below comes from the three failing tips alone.
  const int32_t step = scene.board()._nStep;
  const nlohmann::json saved = SavedPrefs(scene);
  scene.log.Clear();

  // Repeated to show that the refusals do not add up: no star, no tip counted, and one log line
  // for each, three in all.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(game.NextTip());
  EXPECT_EQ(game._nLevelStar, 99 - GetParam().tipsThatPlace);
  EXPECT_EQ(scene.board()._nCurrentTip, GetParam().tipsThatPlace);
  EXPECT_EQ(scene.board()._nStep, step) << "the level was not replayed";
  EXPECT_EQ(SavedPrefs(scene), saved);
  EXPECT_FALSE(game._MsgBoxUI);
  EXPECT_EQ(scene.log.Lines().size(), 3u);
  EXPECT_TRUE(scene.log.ContainsAt(engine::LogLevel::Warning, "places nothing"));
}

// Three single-slot blocks side by side in row 0. A level with just these rows leaves a tip
// nothing to lay.
constexpr const char* kObstacleRows = "ID,SizeX,SizeY,SaveX,SaveY\n0,1,1,0,0\n1,1,1,1,0\n2,1,1,2,0\n";

INSTANTIATE_TEST_SUITE_P(
    Levels, BrokenLevelTipTest,
    ::testing::Values(BrokenTipCase{"NoRowsForTips", kObstacleRows, 0},
                      BrokenTipCase{"TwoRowLevel", "ID,SizeX,SizeY,SaveX,SaveY\n0,1,1,0,0\n1,1,1,1,0\n", 0},
                      // A row off the board refuses the whole file at level start: nothing to lay.
                      BrokenTipCase{"RefusedLevel",
                                    "ID,SizeX,SizeY,SaveX,SaveY\n0,1,1,0,0\n1,1,1,1,0\n2,1,1,2,0\n3,2,2,0,6\n4,2,2,7,6\n", 0}),
    [](const auto& info) { return std::string(info.param.what); });

// The blocks are laid before the star is taken: a level file that breaks on the way (the
// designer saved over it) ends the tip with an error and the star stays.
TEST(GameFlowTips, ALevelFileThatFailsDuringTheTipTakesNoStar) {
  // The scene starts on an intact level 2; the file is then overwritten with a size that is no
  // number and the cache cleared, so the tip itself is what meets the broken row.
  GameListScene scene(WithScreens({{"CurrentLevel", 2}}));
  scene.data.Write("Resources/2.csv", "ID,SizeX,SizeY,SaveX,SaveY\n0,1,x,0,0\n");
  engine::Resources::ClearCache();
  // The error leaves NextTip as an exception. Taking the star before laying the blocks would show
  // here as 98.
  EXPECT_ANY_THROW(scene.game().NextTip());
  EXPECT_EQ(scene.game()._nLevelStar, 99);
  EXPECT_EQ(scene.board()._nCurrentTip, 0);
  // The store began without a balance, so the mere presence of the key would mean that the failed
  // tip had saved one.
  EXPECT_FALSE(SavedPrefs(scene).contains("LevelStar"));
}

}  // namespace
