// Block pictures wherever a block shows: turned with the block (never stretched into the
// exchanged rect), and obstacles tiled a stone to a slot at any size.
#include <gtest/gtest.h>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "engine/Ui/Image.h"
#include "support/game/BoardFixture.h"
#include "support/game/BoardTestSupport.h"
#include "support/game/GameListScene.h"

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

}  // namespace
