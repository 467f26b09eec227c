// Sorting and filtering the loose blocks: the eight stable orders, the two filters and their
// controls, and a rebuild that leaves the filters working on the rebuilt list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Script/ItemObject/BlockPalette.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "engine/Localization.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "support/game/GameListScene.h"

using testsupport::GameListScene;

namespace {

// Checks ordering and filtering first on a bare SortAndFilterManager with hand-built records, then
// through the list panel's own controls. The current list holds all loose blocks in the chosen
// order; the filters narrow only what is shown, so the scene tests compare CurrentIds with
// ShownIds. The sort type and both filter values live in the manager and persist between clicks,
// so each step of a scene test builds on the ones before it.
constexpr int kRussian = 9;  // position among the available locales

// Looks the key up in the locale selected at the time of the call, so after a language change it
// must be called again to get the new expected text.
std::string Entry(const std::string& key) { return engine::LocalizationSettings::GetLocalizedString("NewTable", key); }

// Sets only the fields that the sorts and filters are tested on; the rest of the record keeps its
// defaults.
ItemRef Block(int32_t id, int32_t level, int32_t quality, std::string typeName, int32_t category = 0) {
  auto item = std::make_shared<ItemClass>();
  item->GlobalID = id;
  item->Level = level;
  item->qualityInt = quality;
  item->TypeName = std::move(typeName);
  item->CategoryID = category;
  return item;
}

std::vector<int32_t> Ids(const ItemListRef& list) {
  std::vector<int32_t> ids;
  for (const ItemRef& item : *list) ids.push_back(item->GlobalID);
  return ids;
}

// Ids 1..4 with a tie on every key, so stability shows.
ItemListRef Blocks() {
  return std::make_shared<ItemList>(ItemList{Block(3, 5, 2, "Pencil"), Block(1, 7, 1, "Book"),
                                             Block(4, 5, 2, "Book"), Block(2, 9, 3, "Rock")});
}

struct SortCase {
  int32_t sortType;
  std::vector<int32_t> ids;
};

class SortOrderTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortOrderTest, SortsStablyByKeyAndDirection) {
  SortAndFilterManager sorter;
  sorter.sortTypeInt = GetParam().sortType;
  const ItemListRef blocks = Blocks();
  const ItemListRef sorted = sorter.SortList(blocks);
  EXPECT_EQ(Ids(sorted), GetParam().ids);
  // Pointers are compared here: a valid sort type must yield a new list, so that the caller's own
  // order survives.
  EXPECT_NE(sorted, blocks);
  EXPECT_EQ(Ids(blocks), (std::vector<int32_t>{3, 1, 4, 2})) << "the given list keeps its order";
}

// Types come in pairs, ascending then descending, by id, level, quality and name. Ties keep the
// given order 3, 1, 4, 2 in both directions: by level descending, 3 and 4 both have level 5 and
// come out as 3, 4. Merely reversing the ascending result would give 4, 3 and fail.
INSTANTIATE_TEST_SUITE_P(Orders, SortOrderTest,
                         ::testing::Values(SortCase{0, {1, 2, 3, 4}}, SortCase{1, {4, 3, 2, 1}},
                                           SortCase{2, {3, 4, 1, 2}}, SortCase{3, {2, 1, 3, 4}},
                                           SortCase{4, {1, 3, 4, 2}}, SortCase{5, {2, 3, 4, 1}},
                                           SortCase{6, {1, 4, 3, 2}}, SortCase{7, {2, 3, 1, 4}}));

TEST(SortAndFilter, ASortTypeOutsideTheTableGivesBackTheListItself) {
  SortAndFilterManager sorter;
  const ItemListRef blocks = Blocks();
  // One past the last order and one below the first, the two edges of the valid range 0 to 7.
  for (int32_t type : {8, -1}) {
    sorter.sortTypeInt = type;
    EXPECT_EQ(sorter.SortList(blocks), blocks);
  }
}

TEST(SortAndFilter, FiltersPassTheirBlocksAloneAndCombined) {
  SortAndFilterManager sorter;
  const ItemListRef blocks = std::make_shared<ItemList>(
      ItemList{Block(1, 1, 0, "A", 0), Block(2, 1, 2, "B", 1), Block(3, 1, 3, "C", 0), Block(4, 1, 1, "D", 0)});
  EXPECT_EQ(sorter.FilterByClass(blocks), blocks) << "0 passes every category, as the list itself";
  EXPECT_EQ(sorter.FilterByQuality(blocks), blocks);

  // The category filter is shifted by one because 0 means no filter: value n passes category n -
  // 1.
  sorter.catFilterInt = 1;  // category 0
  EXPECT_EQ(Ids(sorter.FilterByClass(blocks)), (std::vector<int32_t>{1, 3, 4}));
  // The quality filter is a minimum, not a match: 2 passes the blocks of quality 2 and 3.
  sorter.qualityFilterInt = 2;  // Magic and better
  EXPECT_EQ(Ids(sorter.FilterByQuality(blocks)), (std::vector<int32_t>{2, 3}));
  // The category leaves 1, 3 and 4 with qualities 0, 3 and 1, of which only block 3 reaches 2.
  EXPECT_EQ(Ids(sorter.FilterByQuality(sorter.FilterByClass(blocks))), (std::vector<int32_t>{3}));
}

// --- with the list and its controls

class SortAndFilterSceneTest : public ::testing::Test {
 protected:
  GameListScene scene;
  // Must stay declared after scene: members are initialised in declaration order, and this
  // reference is taken from it.
  SortAndFilterManager& sorter = scene.sorter();

  // Runs the button's listeners directly, without a pointer or hit test. Position 0 is the button
  // for all categories.
  void PressCategory(size_t position) { scene.listPanel.categoryButtons.at(position)->onClick.Invoke(); }
  void PressQuality() { scene.listPanel.qualityButton->onClick.Invoke(); }
  std::string QualityCaption() const { return sorter.qualityButtonText->text(); }
};

TEST_F(SortAndFilterSceneTest, ABlockAddedBackTakesItsPlaceInTheCurrentOrder) {
  const ItemRef rock = GameListScene::Record(0);
  sorter.AddItemToList(rock);
  // The scene starts with ids 3 to 10 in ascending order, so id 0 belongs at the front.
  EXPECT_EQ(scene.list().currentItemList->front(), rock);
  EXPECT_EQ(scene.ShownIds().front(), 0);

  // Changing the drop-down must reach the sorter by itself; nothing here sets sortTypeInt.
  scene.listPanel.sortDropdown->SetValue(1);  // ID descending
  EXPECT_EQ(sorter.sortTypeInt, 1);
  sorter.AddItemToList(GameListScene::Record(1));
  // Id 1 lands between 3 and 0, not at the end, so the added block is sorted in rather than
  // appended.
  EXPECT_EQ(scene.CurrentIds(), (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 1, 0}));
  EXPECT_EQ(scene.ShownIds(), scene.CurrentIds());
}

TEST_F(SortAndFilterSceneTest, CategoryButtonsShowTheirCategoryAndTheSelectedOneIsOpaque) {
  PressCategory(2);  // category 1: Pencil and Shelf
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{4, 10}));
  auto alpha = [&](size_t i) { return sorter.categoryButtons.at(i)->GetComponent<engine::CanvasGroup>()->alpha(); };
  EXPECT_FLOAT_EQ(alpha(2), 1.0f);
  EXPECT_FLOAT_EQ(alpha(0), 0.5f);

  const auto shown = scene.Buttons();
  // Holding this reference keeps the old list alive, so a newly built one could not reuse its
  // address and pass the comparison below.
  const ItemListRef filtered = sorter.filteredList;
  PressCategory(2);
  EXPECT_EQ(scene.Buttons(), shown) << "pressing the selected button rebuilds nothing";
  EXPECT_EQ(sorter.filteredList, filtered);

  PressCategory(0);
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(SortAndFilterSceneTest, TheQualityButtonCyclesItsCaptionsAndTint) {
  EXPECT_EQ(QualityCaption(), "All");
  // Four presses take the filter through 1, 2, 3 and back to 0. The top quality has no plus, as
  // nothing lies above it.
  const std::vector<std::string> captions = {"Normal+", "Magic+", "Rare", "All"};
  // The button wears the colour of the lowest quality it lets through, as the buttons do.
  const std::vector<engine::Color> tints = {*BlockPalette::Quality(1), *BlockPalette::Quality(2),
                                            *BlockPalette::Quality(3), *BlockPalette::Quality(0)};
  for (size_t click = 0; click < captions.size(); ++click) {
    PressQuality();
    EXPECT_EQ(QualityCaption(), captions[click]);
    EXPECT_EQ(sorter.qualityButtonImage->color(), tints[click]);
    if (captions[click] == "Magic+") {
      EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{7, 8, 9, 10}));
    }
  }
  EXPECT_EQ(scene.ShownIds().size(), 8u);
}

TEST_F(SortAndFilterSceneTest, FiltersCombineAndASortChangeKeepsThemInTheNewOrder) {
  PressCategory(3);  // category 2: Chest (quality 1) and Waffle (quality 3)
  PressQuality();    // Normal+
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{5, 8}));
  PressQuality();    // Magic+
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{8}));
  // Passes through Rare and wraps to All. The category filter must survive the whole cycle, so 5
  // and 8 return, not all eight blocks.
  PressQuality();
  PressQuality();    // All again
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{5, 8}));

  scene.listPanel.sortDropdown->SetValue(3);  // level descending: Waffle 100, Chest 17
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{8, 5}));
  // The whole list is reordered, including the six blocks the category filter hides; otherwise
  // lifting the filter would show them in the old order.
  EXPECT_EQ(scene.CurrentIds(), (std::vector<int32_t>{8, 10, 9, 7, 6, 5, 3, 4}));
}

// A level start rebuilds the list; the filters must then work on the rebuilt list, neither on
// the blocks the last level left nor on blocks that were added to it since.
TEST_F(SortAndFilterSceneTest, AfterARebuildTheFiltersAndSortsWorkOnTheRebuiltList) {
  scene.list().RevomeItemFromList(scene.list().currentItemList->front());  // kind 3 placed
  sorter.AddItemToList(GameListScene::Record(11));                         // an extra block
  // Confirms that the list now differs from a fresh one at both ends, 3 missing and 11 extra, so a
  // filter working on stale records would be noticed below.
  ASSERT_EQ(scene.CurrentIds(), (std::vector<int32_t>{4, 5, 6, 7, 8, 9, 10, 11}));

  scene.sorter().AddToList();
  PressCategory(1);  // category 0: Domino (3) and Book (7)
  // Block 3 is back, which proves that the filter reads the rebuilt records.
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{3, 7}));
  PressCategory(0);
  // Block 11, added before the rebuild, must not reappear when the filter is lifted.
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));

  // The second rebuild tests the other route: here a sort change, not a filter press, is the first
  // action on the new list.
  scene.sorter().AddToList();
  scene.listPanel.sortDropdown->SetValue(1);
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{10, 9, 8, 7, 6, 5, 4, 3}));
}

TEST_F(SortAndFilterSceneTest, TheDropDownOffersTheEightOrders) {
  const auto& options = scene.listPanel.sortDropdown->options();
  // Must hold before front and back are read, which are undefined on an empty list.
  ASSERT_EQ(options.size(), 8u);
  EXPECT_EQ(options.front().text, Entry("ID ascending"));
  EXPECT_EQ(options.back().text, Entry("Name descending"));
}

// The controls above the list are touch targets of their own: none smaller than 88 units and
// none over another, and the quality button's heading clear of its state.
TEST_F(SortAndFilterSceneTest, TheControlsAreSeparateTouchTargetsAndTheQualityButtonNamesItsFilter) {
  std::vector<const engine::GameObject*> controls = {&scene.listPanel.sortDropdown->gameObject(),
                                                     &scene.listPanel.qualityButton->gameObject()};
  for (const auto& button : scene.listPanel.categoryButtons) controls.push_back(&button->gameObject());
  for (size_t i = 0; i < controls.size(); ++i) {
    const engine::Rect rect = controls[i]->transform().worldRect();
    EXPECT_GE(rect.width, 88) << controls[i]->name;  // at 1920 x 1080 a unit is a pixel
    EXPECT_GE(rect.height, 88) << controls[i]->name;
    // Starting at i + 1 visits each pair once and never compares a control with itself.
    for (size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_EQ(rect.Intersect(controls[j]->transform().worldRect()).width, 0)
          << controls[i]->name << " and " << controls[j]->name;
    }
  }
  const engine::GameObject& quality = scene.listPanel.qualityButton->gameObject();
  const engine::Rect heading = quality.FindChild("Heading")->transform().worldRect();
  const engine::Rect state = sorter.qualityButtonText->transform().worldRect();
  // The y axis points up: y is a rect's lower edge and yMax its upper one.
  EXPECT_GE(heading.y, state.yMax()) << "the heading sits above the state";
  // An intersection equal to the heading's own rect means that the heading lies wholly inside the
  // button.
  EXPECT_EQ(quality.transform().worldRect().Intersect(heading), heading);
  EXPECT_EQ(quality.transform().worldRect().Intersect(state), state);
  EXPECT_EQ(quality.FindChild("Heading")->GetComponent<engine::Text>()->text(), Entry("Quality"));
}

// A language picked while the list is shown reaches every caption of its controls at the next
// frame; the chosen order and filter stay, and later clicks show their state in that language.
TEST_F(SortAndFilterSceneTest, TheControlsCaptionsFollowTheLanguageAndKeepTheirState) {
  engine::Dropdown& dropdown = *scene.listPanel.sortDropdown;
  dropdown.SetValue(3);  // level descending
  PressQuality();        // Normal+
  const std::vector<int32_t> shown = scene.ShownIds();

  engine::LocalizationSettings::SelectLocaleAt(kRussian);
  // Guards the hard-coded position: if the order of the locales changed, the test would stop here
  // instead of checking another language.
  ASSERT_EQ(engine::LocalizationSettings::SelectedLocale()->code, "ru");
  scene.rt.Step();

  // Listed in the order of the sort types, so index i is both the drop-down entry and the value of
  // sortTypeInt.
  const std::vector<std::string> keys = {"ID ascending",      "ID descending",      "Level ascending", "Level descending",
                                         "Quality ascending", "Quality descending", "Name ascending",  "Name descending"};
  ASSERT_EQ(dropdown.options().size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(dropdown.options()[i].text, Entry(keys[i])) << keys[i];
  EXPECT_EQ(dropdown.value(), 3);
  EXPECT_EQ(sorter.sortTypeInt, 3);
  EXPECT_EQ(dropdown.captionText->text(), Entry("Level descending"));
  EXPECT_NE(dropdown.captionText->text(), "Level ↓");

  const engine::GameObject& quality = scene.listPanel.qualityButton->gameObject();
  EXPECT_EQ(quality.FindChild("Heading")->GetComponent<engine::Text>()->text(), Entry("Quality"));
  EXPECT_EQ(QualityCaption(), Entry("Normal+"));
  // The language change may rewrite captions but not step the filter, so the next press must go
  // from 1 to 2.
  EXPECT_EQ(sorter.qualityFilterInt, 1);
  EXPECT_EQ(scene.ShownIds(), shown);

  PressQuality();
  EXPECT_EQ(QualityCaption(), Entry("Magic+"));
  // Matching Entry alone would also pass if the lookup still returned the English caption; this
  // line rules that out.
  EXPECT_NE(QualityCaption(), "Magic+");
  // The press above changed the filter and rebuilt the list, so this button was filled in while
  // Russian was selected.
  const ItemButtonScript& rebuilt = scene.Button(0);
  EXPECT_EQ(rebuilt.nameText->text(), Entry(rebuilt.item->TypeName)) << "a button set up after the change";
}

}  // namespace
