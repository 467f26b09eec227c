// The background gallery on the real template: open and locked cells, buying a picture, a
// second press of the open button, and purchases remembered between runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Script/GameManager.h"
#include "Script/UI/FaceCell.h"
#include "Script/UI/FaceUI.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/MsgBoxUI.h"
#include "Script/UI/StarInfoUI.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::ChildAt;
using testsupport::LiveGame;

namespace {

// Holds no state, only helpers: each test builds its own LiveGame, since the stored preferences it
// starts from are what sets the tests apart.
class GalleryTest : public ::testing::Test {
 protected:
  // Opens the gallery from the menu and lets it and then its cells start.
  static FaceUI& OpenGallery(LiveGame& live) {
    // Needs the menu on screen, as it clicks the menu's own button. The reference returned belongs
    // to the running game, so a test that closes the gallery has to fetch a new one.
    live.Click(CanvasChild("MainUI/Right/ButtonFace"));
    live.runtime().Step(2);
    return *LiveGame::game()._FaceUI;
  }
  // The cells in index order (the pattern itself is hidden and not among them).
  static std::vector<FaceCell*> Cells(const FaceUI& gallery) {
    std::vector<FaceCell*> cells;
    for (FaceCell* cell : gallery._ObjContent->GetComponentsInChildren<FaceCell>()) cells.push_back(cell);
    return cells;
  }
  static void Choose(LiveGame& live, const FaceUI& gallery, int index) {
    // The index counts from 0 and matches the picture's number, so 3 is the fourth cell and
    // "Image/bg/bg3". An index past the last cell throws from at() and ends the test.
    live.Click(ChildAt(*Cells(gallery).at(index), "ButtonChangeGameBg"));
  }
  static bool Locked(const FaceCell& cell) { return cell._ImgLock->gameObject().activeSelf(); }
  static std::string Background() {
    // A missing sprite reads as an empty name, so a comparison fails with a message and nothing is
    // read through an empty sprite.
    const auto& sprite = LiveGame::game()._ImageGameBg->sprite();
    return sprite ? sprite->name : "";
  }
};

TEST_F(GalleryTest, FirstRunOpensOnlyTheFirstPictureAndChoosingItAppliesIt) {
  LiveGame live;
  FaceUI& gallery = OpenGallery(live);
  const auto cells = Cells(gallery);
  ASSERT_EQ(cells.size(), 12u);
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i]->_nIndex, static_cast<int>(i));
    // Expects the lock on cells 1 to 11 and none on cell 0, with nothing stored.
    EXPECT_EQ(Locked(*cells[i]), i != 0) << i;
    ASSERT_TRUE(cells[i]->_ImgBgCell->sprite());
    EXPECT_EQ(cells[i]->_ImgBgCell->sprite()->name, "Image/bg/s" + std::to_string(i));
  }
  EXPECT_FALSE(gallery._BtnOpen->gameObject().activeSelf());

  Choose(live, gallery, 0);
  EXPECT_EQ(gallery._TextInfo->text(), "Already open");
  EXPECT_EQ(Background(), "Image/bg/bg0");
  EXPECT_FALSE(gallery._BtnOpen->gameObject().activeSelf());

  // Choosing a locked picture just offers it: the price and the open button appear, and buying
  // takes a further press.
  Choose(live, gallery, 3);
  EXPECT_EQ(gallery._TextInfo->text(), "Open for 5 stars");
  EXPECT_TRUE(gallery._BtnOpen->gameObject().activeSelf());
  // The count covers the log from the game's start, so a total of 1 also shows that choosing the
  // open picture 0 did not write this line.
  EXPECT_EQ(live.log().Count("暂未开启"), 1u);
}

// The purchase is on disk at once: the unlock, the price and the choice.
TEST_F(GalleryTest, BuyingWithExactlyFiveStarsLeavesNoneAndAppliesAndSavesThePicture) {
  // The boundary of the price: a balance equal to it is enough, 5 - 5 = 0.
  LiveGame live({1920, 1080}, R"({"LevelStar": 5})");
  FaceUI& gallery = OpenGallery(live);
  Choose(live, gallery, 3);
  live.Click(gallery._BtnOpen->gameObject());

  EXPECT_EQ(LiveGame::game()._nLevelStar, 0);
  // Reads the file and not the store in memory, so a purchase that was set but not saved fails
  // here. The default of -1 tells a missing key from a stored 0.
  const nlohmann::json saved = nlohmann::json::parse(live.dataDir().Read("prefs.json"));
  EXPECT_EQ(saved.value("LevelStar", -1), 0);
  EXPECT_EQ(saved.value("OpenFaceBg3", -1), 1);
  EXPECT_EQ(saved.value("GameBg", -1), 3);
  EXPECT_FALSE(Locked(*Cells(gallery)[3]));
  EXPECT_EQ(Background(), "Image/bg/bg3");
  EXPECT_EQ(LiveGame::game()._MainUI->_ImageBg->sprite()->name, "Image/bg/bg3");
  EXPECT_EQ(LiveGame::game()._StarInfoUI->_TextStarInfo->text(), "0");
  EXPECT_FALSE(LiveGame::game()._MsgBoxUI);
}

TEST_F(GalleryTest, FourStarsOpenTheStarsUsedUpBoxAndChangeNothing) {
  // One star short of the price of 5.
  LiveGame live({1920, 1080}, R"({"LevelStar": 4})");
  FaceUI& gallery = OpenGallery(live);
  Choose(live, gallery, 3);
  live.Click(gallery._BtnOpen->gameObject());

  ASSERT_TRUE(LiveGame::game()._MsgBoxUI);
  EXPECT_EQ(LiveGame::game()._MsgBoxUI->_nType, 0);
  EXPECT_EQ(LiveGame::game()._nLevelStar, 4);
  // Asks for the keys themselves, because a value read with a default could not show that nothing
  // was written.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("OpenFaceBg3"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("GameBg"));
  EXPECT_TRUE(Locked(*Cells(gallery)[3]));
}

// The open button stays up after a purchase; pressing it again for the same picture applies
// the picture without taking another 5 stars.
TEST_F(GalleryTest, ASecondPressForThePictureJustBoughtChargesNothing) {
  LiveGame live({1920, 1080}, R"({"LevelStar": 12})");
  FaceUI& gallery = OpenGallery(live);
  Choose(live, gallery, 5);
  live.Click(gallery._BtnOpen->gameObject());
  // 12 - 5 = 7. A second charge would leave 2, and the balance would still cover it, so a shortage
  // of stars cannot be what prevents it.
  ASSERT_EQ(LiveGame::game()._nLevelStar, 7);
  ASSERT_TRUE(gallery._BtnOpen->gameObject().activeSelf());

  engine::PlayerPrefs::SetInt("GameBg", 0);  // to see the picture applied again
  live.Click(gallery._BtnOpen->gameObject());
  EXPECT_EQ(LiveGame::game()._nLevelStar, 7);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("LevelStar"), 7);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("GameBg"), 5);
}

TEST_F(GalleryTest, AStoredUnlockOpensTheCellWithoutPaymentAtTheNextOpening) {
  LiveGame live({1920, 1080}, R"({"OpenFaceBg3": 1})");
  FaceUI& gallery = OpenGallery(live);
  EXPECT_FALSE(Locked(*Cells(gallery)[3]));
  // The stored key opens its own picture alone; the neighbour stays locked.
  EXPECT_TRUE(Locked(*Cells(gallery)[4]));
  Choose(live, gallery, 3);
  EXPECT_EQ(Background(), "Image/bg/bg3");
  // No balance was stored, so the game began with 99, and choosing an owned picture took none of
  // them.
  EXPECT_EQ(LiveGame::game()._nLevelStar, 99);

  live.Click(ChildAt(gallery, "ButtonClose"));
  EXPECT_FALSE(LiveGame::game()._FaceUI);
}

TEST_F(GalleryTest, ReopeningAfterAPurchaseShowsTheBoughtCellOpen) {
  LiveGame live;
  FaceUI& first = OpenGallery(live);
  Choose(live, first, 8);
  live.Click(first._BtnOpen->gameObject());
  live.Click(ChildAt(first, "ButtonClose"));
  // `first` is not used after its close button is pressed; the checks below go through the gallery
  // opened next.
  live.runtime().Step();

  FaceUI& second = OpenGallery(live);
  EXPECT_FALSE(Locked(*Cells(second)[8]));
  // 99 - 5 = 94: reopening neither charges again nor gives the stars back.
  EXPECT_EQ(LiveGame::game()._nLevelStar, 94);
}

}  // namespace

namespace {

// What a cell says of its picture: its price while locked, else whether it is in use.
std::string StateOf(const FaceCell& cell) {
  // The lock is asked first because it decides which label counts: the price hangs under the
  // lock's own object, while the state text is read for an open cell.
  if (cell._ImgLock->gameObject().activeSelf()) {
    return "locked for " + cell._ImgLock->gameObject().FindChild("Price/TextPrice")->GetComponent<engine::Text>()->text();
  }
  return cell._TextState->text();
}

TEST_F(GalleryTest, EachCellSaysWhetherItsPictureIsLockedWithItsPriceOwnedOrInUse) {
  // One cell in each state: 0 is in use as no choice is stored, 3 is owned through its key, 5 is
  // still locked. The 20 stars cover the purchase made later.
  LiveGame live({1920, 1080}, R"({"LevelStar": 20, "OpenFaceBg3": 1})");
  FaceUI& gallery = OpenGallery(live);
  const auto cells = Cells(gallery);
  EXPECT_EQ(StateOf(*cells[0]), "In use");
  EXPECT_EQ(StateOf(*cells[3]), "Owned");
  EXPECT_EQ(StateOf(*cells[5]), "locked for 5");

  // The gallery stays open, so the cells fetched above are still the ones on screen. Both the new
  // and the former picture are checked, since the mark has to move and not be copied.
  Choose(live, gallery, 3);
  live.runtime().Step();
  EXPECT_EQ(StateOf(*cells[3]), "In use");
  EXPECT_EQ(StateOf(*cells[0]), "Owned");

  Choose(live, gallery, 5);
  live.Click(gallery._BtnOpen->gameObject());
  live.runtime().Step();
  EXPECT_EQ(StateOf(*cells[5]), "In use");
  EXPECT_EQ(StateOf(*cells[3]), "Owned");
}

}  // namespace
