// Item buttons under injected pointer input: a tap turns the block and a drag takes it in hand.
#include <gtest/gtest.h>

#include <string>

#include "Script/ItemObject/BlockPalette.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/UI/GuideUI.h"
#include "engine/Localization.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/Text.h"
#include "support/game/GameListScene.h"

using engine::Vector2;
using testsupport::GameListScene;

namespace {

constexpr size_t kBookButton = 4;  // level 2 lists kinds 3..10 in ID order; kind 7 is the 2 x 3 Book

constexpr int kGerman = 6;  // position among the available locales

float AlphaOf(const engine::GameObject& button) { return button.GetComponent<engine::CanvasGroup>()->alpha(); }

Vector2 IconSize(const ItemButtonScript& button) { return button.iconImage->transform().size(); }

class ItemButtonTest : public ::testing::Test {
 protected:
  GameListScene scene;
  ItemButtonScript& book = scene.Button(kBookButton);

  // Presses on the button and moves far enough for a drag to begin, without releasing.
  void BeginDrag(size_t index) {
    const Vector2 from = scene.TapPoint(index);
    scene.rt.MoveTo(from);
    scene.rt.Step();
    scene.rt.Press(from);
    scene.rt.Step();
    for (int i = 1; i <= 4; ++i) {
      scene.rt.MoveTo(from + Vector2(-40.0f * i, 0));
      scene.rt.Step();
    }
  }
  void ReleaseAt(Vector2 p) {
    scene.rt.Release(p);
    scene.rt.Step();
  }
};

TEST_F(ItemButtonTest, ATapTurnsTheBlockAndItsPictureAndASecondTapTurnsThemBack) {
  ASSERT_EQ(book.item->TypeName, "Book");
  EXPECT_EQ(book.item->Size, IntVector2(2, 3));
  EXPECT_EQ(IconSize(book), Vector2(80, 120));

  scene.rt.Click(scene.TapPoint(kBookButton));
  EXPECT_EQ(book.item->Size, IntVector2(3, 2));
  EXPECT_EQ(IconSize(book), Vector2(120, 80));

  scene.rt.Click(scene.TapPoint(kBookButton));
  EXPECT_EQ(book.item->Size, IntVector2(2, 3));
  EXPECT_EQ(IconSize(book), Vector2(80, 120));
  EXPECT_FALSE(ItemScript::selectedItem());  // a tap takes nothing in hand
}

TEST_F(ItemButtonTest, TheRotationChildLogsTheTypeNameAndTurnsOnceLikeATap) {
  scene.log.Clear();
  scene.rt.Click(scene.RotationChildPoint(kBookButton));
  EXPECT_EQ(book.item->Size, IntVector2(3, 2));
  EXPECT_TRUE(scene.log.Contains("Book"));
}

TEST_F(ItemButtonTest, ADragTakesTheBlockInHandAtHalfAlphaAndItsReleaseDoesNotTurnIt) {
  BeginDrag(kBookButton);
  ASSERT_TRUE(ItemScript::selectedItem());
  EXPECT_EQ(ItemScript::selectedItem()->GetComponent<ItemScript>()->item, book.item);
  EXPECT_EQ(ItemScript::selectedItemSize(), IntVector2(2, 3));
  EXPECT_EQ(scene.board().selectedButton.Get(), &book.gameObject());
  EXPECT_FLOAT_EQ(AlphaOf(book.gameObject()), 0.5f);

  ReleaseAt(scene.TapPoint(kBookButton) + Vector2(-160, 0));
  EXPECT_EQ(book.item->Size, IntVector2(2, 3));
}

// Every drag end opens the same half-second window in which a tap does not turn the block, also
// when an earlier drag's window has long passed.
TEST_F(ItemButtonTest, EachDragEndIsFollowedByAHalfSecondWithoutTurning) {
  for (int drag = 0; drag < 2; ++drag) {
    SCOPED_TRACE(drag);
    BeginDrag(kBookButton);
    ReleaseAt(scene.TapPoint(kBookButton) + Vector2(-160, 0));
    scene.rt.Step(3);  // a block dropped off the board goes back; its button is opaque again
    scene.rt.Click(scene.TapPoint(kBookButton));
    EXPECT_EQ(book.item->Size, IntVector2(2, 3)) << "a tap right after the drag";
    scene.rt.Step(40);  // well over half a second of fixed steps
    scene.rt.Click(scene.TapPoint(kBookButton));
    EXPECT_EQ(book.item->Size, IntVector2(3, 2)) << "a tap once the drag has settled";
    scene.rt.Click(scene.TapPoint(kBookButton));
  }
}

TEST_F(ItemButtonTest, PointerDownWithAnEmptyHandTakesThisButtonsBlock) {
  book.PointerDown();
  ASSERT_TRUE(ItemScript::selectedItem());
  EXPECT_EQ(ItemScript::selectedItem()->GetComponent<ItemScript>()->item, book.item);
  EXPECT_EQ(scene.board().selectedButton.Get(), &book.gameObject());
  EXPECT_FLOAT_EQ(AlphaOf(book.gameObject()), 0.5f);
}

// One block in hand at a time: a held block has to be put somewhere before another is taken.
TEST_F(ItemButtonTest, PointerDownWithABlockInHandTakesNothing) {
  ItemButtonScript& other = scene.Button(0);
  other.PointerDown();
  engine::GameObject* held = &*ItemScript::selectedItem();

  for (ItemButtonScript* button : {&book, &other}) {
    button->PointerDown();
    EXPECT_EQ(&*ItemScript::selectedItem(), held);
    EXPECT_EQ(scene.board().selectedButton.Get(), &other.gameObject());
  }
  EXPECT_FLOAT_EQ(AlphaOf(other.gameObject()), 0.5f);
  EXPECT_FLOAT_EQ(AlphaOf(book.gameObject()), 1.0f);
}

TEST_F(ItemButtonTest, SetUpShowsTheRecordsLabelsTintAndAQuarterOfTheListsWidth) {
  const ItemRef record = GameListScene::Record(7, 12, 3);
  book.SetUpButton(record, scene.list().itemEquipPool, scene.list().moves);
  EXPECT_EQ(book.nameText->text(), "Book");
  EXPECT_EQ(book.LvlText->text(), "Lvl: 12");
  EXPECT_EQ(book.QualityText->text(), "Rare");
  EXPECT_EQ(book.QualityColor->color(), *BlockPalette::Quality(3));
  EXPECT_EQ(book.iconImage->color(), *BlockPalette::Category(0));
  EXPECT_FLOAT_EQ(book.gameObject().GetComponent<engine::LayoutElement>()->preferredHeight(), 100);

  // A quality outside the scale shows no name and keeps the previous tint.
  book.SetUpButton(GameListScene::Record(7, 12, 5), scene.list().itemEquipPool, scene.list().moves);
  EXPECT_EQ(book.QualityText->text(), "");
  EXPECT_EQ(book.QualityColor->color(), *BlockPalette::Quality(3));
}

// Labels fetched before the player picks another language follow it at the next frame, the
// level number included; a button shown again from its pool shows the new language at once.
TEST_F(ItemButtonTest, TheLabelsFollowTheLanguage) {
  auto entry = [](const std::string& key) { return engine::LocalizationSettings::GetLocalizedString("NewTable", key); };
  book.SetUpButton(GameListScene::Record(7, 12, 3), scene.list().itemEquipPool, scene.list().moves);
  engine::GameObject& pooled = scene.Button(0).gameObject();
  pooled.SetActive(false);

  engine::LocalizationSettings::SelectLocaleAt(kGerman);
  ASSERT_EQ(engine::LocalizationSettings::SelectedLocale()->code, "de");
  scene.rt.Step();
  EXPECT_EQ(book.nameText->text(), entry("Book"));
  EXPECT_NE(book.nameText->text(), "Book");
  EXPECT_EQ(book.LvlText->text(), entry("Lvl: ") + "12");
  EXPECT_EQ(book.QualityText->text(), entry("Rare"));

  pooled.SetActive(true);
  const ItemButtonScript& shownAgain = *pooled.GetComponent<ItemButtonScript>();
  EXPECT_EQ(shownAgain.nameText->text(), entry(shownAgain.item->TypeName));
}

TEST_F(ItemButtonTest, TheTutorialsCallbackRunsBeforeTheTurnAndItsSecondStepRefusesTurning) {
  engine::GameObject guideObject("GuideUI");
  auto& guide = *guideObject.AddComponent<GuideUI>();
  scene.game()._GuideUI = &guide;
  guide._nCurrenGuideStep = 1;
  IntVector2 sizeInCallback;
  book._RotateItemButtonScript = [&] {
    sizeInCallback = book.item->Size;
    guide._nCurrenGuideStep = 2;
  };

  book.RotateItem();
  EXPECT_EQ(sizeInCallback, IntVector2(2, 3));
  EXPECT_EQ(book.item->Size, IntVector2(3, 2));
  EXPECT_TRUE(scene.log.Contains("RotateItem - ItemButtonPrefab(Clone)"));

  scene.log.Clear();
  scene.Button(0).RotateItem();
  book.RotateItem();
  EXPECT_EQ(book.item->Size, IntVector2(3, 2));
  EXPECT_EQ(scene.log.Count("引导第三步骤禁止旋转！！！"), 2u);
  scene.game()._GuideUI = nullptr;
}

}  // namespace
