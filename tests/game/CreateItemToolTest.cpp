// The designer's creation tool: its controls, its random draws and where a new block goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Script/CreateItem/CreateItemManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/TrashButtonScript.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "engine/Time.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "support/game/GameDesignerScene.h"

namespace {

using testsupport::GameDesignerScene;

constexpr int32_t kBook = 7;  // 2 × 3 in the catalogue
// The catalogue IDs run from 0 to 17, so this count is also the exclusive upper bound of a random
// kind.
constexpr int32_t kCatalogueKinds = 18;

// The record of the block on the pointer. Call it only while a block is held; the tests create one
// first.
const ItemClass& HeldRecord() { return *ItemScript::RecordOf(ItemScript::selectedItem().Require()); }

// The one record of `after` that `before` lacks.
const ItemClass& AddedRecord(const ItemList& before, const ItemList& after) {
  // If several records were new, the first in list order would be returned. The reference points
  // at the record held by the list, so use it while that record still exists.
  for (const ItemRef& record : after) {
    if (std::find(before.begin(), before.end(), record) == before.end()) return *record;
  }
  // Reaching this means the creation did not add to the list. The exception fails the test in
  // place of returning a reference to nothing.
  throw std::logic_error("nothing was added");
}

// The dropdown index doubles as the catalogue ID: entry 7 must be Book. The starting level is
// checked both in the field's text and in the value the tool would use.
TEST(CreationControls, TheNameListOffersEveryKindAtItsCatalogueIDAndTheLevelFieldStartsAtOne) {
  GameDesignerScene s;
  const auto& dropdown = s.Widget<engine::Dropdown>("DropdownItemName");
  ASSERT_EQ(dropdown.options().size(), static_cast<size_t>(kCatalogueKinds));
  EXPECT_EQ(dropdown.options()[kBook].text, "Book");
  EXPECT_EQ(s.Widget<engine::InputField>("InputFieldLevel").text(), "1");
  EXPECT_EQ(s.designer.creator->selectedLvl, 1);
}

TEST(CreationControls, LevelSliderAndFieldFollowEachOther) {
  GameDesignerScene s;
  CreateItemManager& creator = *s.designer.creator;
  auto& slider = s.Widget<engine::Slider>("SliderLevel");
  auto& field = s.Widget<engine::InputField>("InputFieldLevel");

  // First direction: the slider moves the chosen level and rewrites the field. The second
  // direction, from the field to the slider, follows with another number so that a leftover 42
  // cannot pass.
  slider.SetValue(42);
  EXPECT_EQ(creator.selectedLvl, 42);
  EXPECT_EQ(field.text(), "42");

  field.SetText("17");
  EXPECT_EQ(creator.selectedLvl, 17);
  EXPECT_EQ(slider.value(), 17);

  // Text that is no number yet keeps the last level; empty text chooses level 0, the slider
  // going as low as its range allows.
  creator.OnLvlInputChange("1x");
  // The handler was called directly with "1x", so this checks its own parsing, whatever characters
  // the field would let through. Reading just the leading digit would have given 1.
  EXPECT_EQ(creator.selectedLvl, 17);
  EXPECT_EQ(slider.value(), 17);
  field.SetText("");
  EXPECT_EQ(creator.selectedLvl, 0);
  // The level must stay 0 even where the slider stops at a higher minimum, so moving the slider
  // must not write its own value back over the choice.
  EXPECT_EQ(slider.value(), slider.minValue());
  EXPECT_EQ(field.text(), "");  // the field is not rewritten under the designer's hands
}

TEST(CreationControls, TheQualitySliderNamesTheQualityAndOtherValuesShowNoName) {
  GameDesignerScene s;
  CreateItemManager& creator = *s.designer.creator;
  s.Widget<engine::Slider>("SliderQuality").SetValue(3);
  EXPECT_EQ(creator.selectedQuality, 3);
  EXPECT_EQ(s.Widget<engine::Text>("TextQuality").text(), "Rare");
  // The fraction is cut off, not rounded: 4.7 gives 4, where rounding would give 5. Quality 4 lies
  // past the last named one, 3, so the caption goes empty instead of keeping "Rare".
  creator.OnQualitySliderChange(4.7f);
  EXPECT_EQ(creator.selectedQuality, 4);
  EXPECT_EQ(s.Widget<engine::Text>("TextQuality").text(), "");
}

TEST(CreationControls, RandomTogglesLockTheirControlsAndSwitchingOffTakesTheShownValueAgain) {
  GameDesignerScene s;
  CreateItemManager& creator = *s.designer.creator;
  // Created blocks go to the list here, since the drawn record is found by comparing the list
  // before and after.
  creator.willAddToList = true;
  auto& dropdown = s.Widget<engine::Dropdown>("DropdownItemName");
  auto& level = s.Widget<engine::Slider>("SliderLevel");
  auto& quality = s.Widget<engine::Slider>("SliderQuality");
  // These three values stay in the locked controls while the draws change the tool's fields, and
  // they are what must come back at the end.
  dropdown.SetValue(kBook);
  level.SetValue(20);
  quality.SetValue(2);

  s.Widget<engine::Toggle>("ToggleRandomType").SetIsOn(true);
  s.Widget<engine::Toggle>("ToggleRandomLevel").SetIsOn(true);
  s.Widget<engine::Toggle>("ToggleRandomQuality").SetIsOn(true);
  EXPECT_FALSE(dropdown.interactable());
  EXPECT_FALSE(level.interactable());
  EXPECT_FALSE(s.Widget<engine::InputField>("InputFieldLevel").interactable());
  EXPECT_FALSE(quality.interactable());
  EXPECT_EQ(s.Widget<engine::Image>("QualityPanel").color(), engine::Color::FromBytes(200, 200, 200, 128));

  engine::Random::Seed(3);
  // A copy, not a reference: the list itself grows on creation, and compared with itself it would
  // show nothing new.
  const ItemList before = *s.listManager().currentItemList;
  creator.CreateItem();  // the draws stay in the fields
  const ItemClass& drawn = AddedRecord(before, *s.listManager().currentItemList);
  EXPECT_EQ(creator.selectedID, drawn.GlobalID);
  EXPECT_EQ(creator.selectedLvl, drawn.Level);
  EXPECT_EQ(creator.selectedQuality, drawn.qualityInt);

  // Switching off reads the control again, so the drawn values are replaced by 7, 20 and 2.
  s.Widget<engine::Toggle>("ToggleRandomType").SetIsOn(false);
  s.Widget<engine::Toggle>("ToggleRandomLevel").SetIsOn(false);
  s.Widget<engine::Toggle>("ToggleRandomQuality").SetIsOn(false);
  EXPECT_EQ(creator.selectedID, kBook);
  EXPECT_EQ(creator.selectedLvl, 20);
  EXPECT_EQ(creator.selectedQuality, 2);
  EXPECT_TRUE(dropdown.interactable());
  EXPECT_TRUE(level.interactable());
  EXPECT_EQ(s.Widget<engine::Image>("QualityPanel").color(), engine::Color::White());
}

TEST(Creation, CreateHandsTheChosenBlockToThePointerAtItsCatalogueSize) {
  GameDesignerScene s;
  s.Widget<engine::Dropdown>("DropdownItemName").SetValue(kBook);
  s.Widget<engine::Slider>("SliderLevel").SetValue(12);
  s.Widget<engine::Slider>("SliderQuality").SetValue(3);
  s.Click("ButtonCreate");

  ASSERT_TRUE(ItemScript::selectedItem());
  const ItemClass& held = HeldRecord();
  EXPECT_EQ(held.GlobalID, kBook);
  EXPECT_EQ(held.TypeName, "Book");
  EXPECT_EQ(held.Level, 12);
  EXPECT_EQ(held.qualityInt, 3);
  EXPECT_EQ(held.Size, IntVector2(2, 3));
  EXPECT_EQ(ItemScript::selectedItemSize(), IntVector2(2, 3));
  // The block came from the tool and not from the item list, so no list button may be marked as
  // its source.
  EXPECT_FALSE(s.grid().selectedButton);

  // While a block is held neither button makes another.
  const engine::GameObject* first = ItemScript::selectedItem().Get();
  // Called directly, past the buttons. The same object on the pointer afterwards shows that
  // neither call replaced the held block.
  s.designer.creator->CreateItem();
  s.designer.creator->RandomItem();
  EXPECT_EQ(ItemScript::selectedItem().Get(), first);
}

TEST(Creation, WithAddToListTheBlockJoinsTheListInItsSortOrderAndNothingIsHeld) {
  GameDesignerScene s;
  s.list.sortManager->OnSortTypeChange(1);  // catalogue ID, descending
  s.Click("ToggleAddToList");
  ASSERT_TRUE(s.designer.creator->willAddToList);
  // 17 is the highest catalogue ID, so in descending order the new block must come first, both in
  // the list's data and among its buttons.
  s.Widget<engine::Dropdown>("DropdownItemName").SetValue(17);
  s.Click("ButtonCreate");

  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_EQ(s.ListIds().front(), 17);
  EXPECT_EQ(s.ButtonIds().front(), 17);
  EXPECT_TRUE(s.log.Contains("Item added to list"));
}

TEST(Creation, RandomDrawsKindThenLevelThenQualityAndLeavesTheChoicesAlone) {
  GameDesignerScene s;
  CreateItemManager& creator = *s.designer.creator;
  creator.willAddToList = true;
  engine::Random::Seed(99);
  // These draws foretell what the button will make. The order and the ranges must match the
  // tool's, because another draw in between or a different order would shift the numbers. The
  // upper bounds are exclusive: kinds 0 to 17, levels 1 to 100, qualities 0 to 3.
  const int32_t id = engine::Random::Range(0, 18);
  const int32_t level = engine::Random::Range(1, 101);
  const int32_t quality = engine::Random::Range(0, 4);

  // The same seed again rewinds the generator, so the click repeats the three draws above.
  engine::Random::Seed(99);
  const ItemList before = *s.listManager().currentItemList;
  s.Click("ButtonRandom");
  const ItemClass& made = AddedRecord(before, *s.listManager().currentItemList);
  EXPECT_EQ(made.GlobalID, id);
  EXPECT_EQ(made.Level, level);
  EXPECT_EQ(made.qualityInt, quality);
  // The choices are still the starting ones, kind 0, level 1 and quality 0: this button's draws go
  // into the block alone.
  EXPECT_EQ(creator.selectedID, 0);
  EXPECT_EQ(creator.selectedLvl, 1);
  EXPECT_EQ(creator.selectedQuality, 0);
}

TEST(Creation, RandomBlocksCoverExactlyTheirRanges) {
  GameDesignerScene s;
  engine::Random::Seed(2024);
  // Each start value lies outside the range on the far side, so the first block replaces all six.
  int32_t lowestID = 99, highestID = -1, lowestLevel = 999, highestLevel = -1, lowestQuality = 9, highestQuality = -1;
  // With 100 levels, each is expected about 20 times in 2000 even draws, so both ends turn up with
  // near certainty; the fixed seed keeps the outcome the same on every run.
  for (int i = 0; i < 2000; ++i) {
    s.designer.creator->RandomItem();
    const ItemClass& held = HeldRecord();
    lowestID = std::min(lowestID, held.GlobalID);
    highestID = std::max(highestID, held.GlobalID);
    lowestLevel = std::min(lowestLevel, held.Level);
    highestLevel = std::max(highestLevel, held.Level);
    lowestQuality = std::min(lowestQuality, held.qualityInt);
    highestQuality = std::max(highestQuality, held.qualityInt);
    // The pointer has to be emptied each time. While a block is held RandomItem makes no other,
    // and every later pass would read the first block again.
    s.designer.trash->DestroyItem();
  }
  EXPECT_EQ(lowestID, 0);
  EXPECT_EQ(highestID, 17);
  EXPECT_EQ(lowestLevel, 1);
  EXPECT_EQ(highestLevel, 100);
  EXPECT_EQ(lowestQuality, 0);
  EXPECT_EQ(highestQuality, 3);
}

}  // namespace
