// Block pictures wherever a block shows: turned with the block (never stretched into the
// exchanged rect), obstacles tiled a stone to a slot, and every stored block drawn over exactly
// the slots it covers at every screen size.
#include <gtest/gtest.h>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "engine/Ui/Image.h"
#include "support/game/BoardFixture.h"
#include "support/game/BoardTestSupport.h"
#include "support/game/GameListScene.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

namespace {

const engine::Image& PictureAt(const testsupport::BoardFixture& f, IntVector2 slot) {
  return *f.Slot(slot).storedItemObject->GetComponent<engine::Image>();
}

TEST(BlockArt, ATurnedBlockShowsItsPictureTurnedInTheListAndInHand) {
  testsupport::GameListScene scene;
  constexpr size_t kBook = 4;  // the 2 x 3 Book
  ItemButtonScript& book = scene.Button(kBook);
  EXPECT_EQ(book.iconImage->quarterTurns(), 0);
  scene.rt.Click(scene.TapPoint(kBook));
  EXPECT_EQ(book.iconImage->quarterTurns(), 1);
  EXPECT_EQ(book.iconImage->transform().size(), engine::Vector2(120, 80));

  book.PointerDown();
  const engine::GameObject& held = *ItemScript::selectedItem();
  EXPECT_EQ(held.GetComponent<engine::Image>()->quarterTurns(), 1);
  EXPECT_GT(held.transform().size().x, held.transform().size().y);
  // A second turn stands the picture on its head in the upright rect: a turn, not a flip back.
  scene.rt.Click(scene.TapPoint(kBook));
  EXPECT_EQ(book.iconImage->quarterTurns(), 2);
  EXPECT_EQ(book.iconImage->transform().size(), engine::Vector2(80, 120));

  // A square block shows its turn too, though its size stays.
  constexpr size_t kChest = 2;
  ItemButtonScript& chest = scene.Button(kChest);
  ASSERT_EQ(chest.item->Size, IntVector2(2, 2));
  scene.rt.Click(scene.TapPoint(kChest));
  EXPECT_EQ(chest.iconImage->quarterTurns(), 1);
}

TEST(BlockArt, ObstaclesAreTiledOneTileASlotAndPiecesTurnWithTheirLevelRow) {
  // A 1 x 5 rock, a 3 x 1 brick, the Book turned to 3 x 2 and the Book upright.
  testsupport::BoardFixture f(boardtest::WithLevelFile(2, "0,1,5,0,0\n1,3,1,1,0\n7,3,2,1,1\n7,2,3,4,1\n"));
  for (const IntVector2 obstacle : {IntVector2(0, 0), IntVector2(1, 0)}) {
    const engine::Image& picture = PictureAt(f, obstacle);
    EXPECT_EQ(picture.type, engine::ImageType::Tiled);
    EXPECT_EQ(picture.tileSize, engine::Vector2(100, 100));
    EXPECT_EQ(picture.quarterTurns(), 0);
  }
  EXPECT_EQ(PictureAt(f, {1, 1}).type, engine::ImageType::Simple);
  EXPECT_EQ(PictureAt(f, {1, 1}).quarterTurns(), 1);
}

// The slots `block` is stored on, as one rect on the screen.
engine::Rect SlotsUnder(const InvenGridManager& board, const engine::GameObject& block) {
  const ItemClass& record = *ItemScript::RecordOf(block);
  const IntVector2 first(record._nSaveX, record._nSaveY);
  const IntVector2 last = first + record.Size - IntVector2(1, 1);
  return board.SlotAt(first).transform().worldRect().Union(board.SlotAt(last).transform().worldRect());
}

TEST(BlockArt, StoredBlocksCoverTheirSlotsExactlyAtEveryScreenSize) {
  struct Screen {
    engine::Vector2 pixels;
    float density;
  };
  // The layout table's sizes: three desktop windows and a phone at 3x.
  const Screen screens[] = {{{1920, 1080}, 1}, {{1280, 720}, 1}, {{1366, 768}, 1}, {{2532, 1170}, 3}};
  for (const Screen& screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.pixels.x << "x" << screen.pixels.y);
    testsupport::LiveGame live(screen.pixels, R"({"CurrentLevel": 2})", {}, {}, {.pixelDensity = screen.density});
    live.Click(testsupport::CanvasChild("MainUI/ButtonPlay"));
    InvenGridManager& board = *engine::GameObject::FindWithTag("InvenPanel")->GetComponent<InvenGridManager>();
    board.NextTip();  // a solution block laid beside the obstacles
    live.runtime().Step();
    const engine::GameObject& stored = *engine::GameObject::FindWithTag("DropParent");
    ASSERT_EQ(stored.childCount(), 4);
    const float gap = board.SlotAt({0, 0}).transform().worldRect().width / 20;  // 5 of a slot's 100 units
    for (int i = 0; i < stored.childCount(); ++i) {
      const engine::GameObject& block = *stored.GetChild(i);
      const engine::Rect slots = SlotsUnder(board, block), drawn = block.transform().worldRect();
      EXPECT_NEAR(drawn.x, slots.x, 0.5f) << block.name;
      EXPECT_NEAR(drawn.y, slots.y, 0.5f) << block.name;
      EXPECT_NEAR(drawn.width, slots.width - gap, 0.5f) << block.name;
      EXPECT_NEAR(drawn.height, slots.height - gap, 0.5f) << block.name;
    }
  }
}

}  // namespace
