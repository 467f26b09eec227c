// Block records filled from the catalogue, and the item-list file read into records.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/CreateItem/LoadSaveItems.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemClass.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "engine/Parse.h"
#include "engine/Resources.h"
#include "support/game/GameListScene.h"

namespace {

// Wraps literal text as an asset, so the loaders can be fed without a file on disk.
engine::TextRef Text(std::string text) {
  return std::make_shared<const engine::TextAsset>(engine::TextAsset{"test", std::move(text)});
}

// Identifiers run 5, 6, 7: lookups still go by position 0, 1, 2.
constexpr const char* kCatalogue =
    "ID,CategoryID,CategoryName,TypeID,TypeName,SizeX,SizeY\n"
    "5,0,Sea,3,Domino,1,2\n"
    "6,2,Sun,7,Book,2,3\n"
    "7,1,Ember,10,Shelf,3,4\n";

class ItemRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    // The icon check needs the real assets folder, because a record's icon is loaded by name from
    // there.
    engine::Resources::SetRoots("", INLAY_ASSETS_DIR);
    rt.Load([&](engine::Scene& scene) {
      engine::GameObject* holder = scene.CreateRoot("ItemDatabase");
      holder->tag = "ItemDatabase";
      catalogue = holder->AddComponent<LoadItemDatabase>();
      // Assigned inside the load callback, before the component reads it. The tests never step the
      // runtime, so the rows must be parsed by the time Load returns.
      catalogue->dbFile = Text(kCatalogue);
    });
  }
  // The console switch is global to the process, so it is turned back on for the tests that
  // follow.
  void TearDown() override { engine::Log::SetConsole(true); }

  // Declared before the runtime, so it is built first and destroyed last and covers the runtime's
  // whole life.
  engine::LogCapture log;
  engine::HeadlessRuntime rt;
  LoadItemDatabase* catalogue = nullptr;
};

TEST_F(ItemRecordTest, TheCatalogueServesLookupsByPositionNotByItsIdentifierColumn) {
  ASSERT_EQ(catalogue->dbList.size(), 3u);
  EXPECT_EQ(catalogue->TypeNameList, (std::vector<std::string>{"Domino", "Book", "Shelf"}));
  ItemClass record;
  // Position 1 is the row whose identifier is 6. No row has identifier 1, so a search by that
  // column would find nothing.
  record.GlobalID = 1;
  catalogue->PassItemData(record);
  EXPECT_EQ(record.TypeName, "Book");
  EXPECT_EQ(record.CategoryID, 2);
  EXPECT_EQ(record.Size, IntVector2(2, 3));
  ASSERT_TRUE(record.Icon);
  EXPECT_EQ(record.Icon->name, "ItemIcons/Book");
}

TEST_F(ItemRecordTest, TheGivenSizeWinsUntilTheOneArgumentFillGivesTheCataloguesDefault) {
  ItemClass record;
  // After the identity come level, quality, the two sizes and the two saved coordinates. A size of
  // 0 by 0 is stored as given and not replaced by the catalogue's 2 by 3.
  ItemClass::SetItemValues(record, 1, 12, 2, 0, 0, 4, 5);
  EXPECT_EQ(record.Size, IntVector2(0, 0));
  EXPECT_EQ(record.TypeName, "Book");
  EXPECT_EQ(record.Level, 12);
  EXPECT_EQ(record._nSaveX, 4);
  EXPECT_EQ(record._nSaveY, 5);

  ItemClass::SetItemValues(record);
  EXPECT_EQ(record.Size, IntVector2(2, 3));

  IntVector2::Swap(record.Size);  // turned on its button
  // Refilling discards the turn: the size goes from (3, 2) back to (2, 3).
  ItemClass::SetItemValues(record);
  EXPECT_EQ(record.Size, IntVector2(2, 3));
}

TEST_F(ItemRecordTest, ALookupOutsideTheCatalogueFailsAndLeavesTheRecordAsItWas) {
  ItemClass record;
  ItemClass::SetItemValues(record, 0, 1, 1, 0, 0, 0, 0);
  // With three rows, 3 is the first position past the end and -1 lies just before the start.
  for (int32_t position : {3, -1}) {
    record.GlobalID = position;
    EXPECT_THROW(ItemClass::SetItemValues(record), std::out_of_range);
    // The lookup fails before any field is written, so the name from the first fill survives.
    EXPECT_EQ(record.TypeName, "Domino");
  }
}

TEST_F(ItemRecordTest, TheCopyConstructorTakesIdentityLevelAndQualityOnly) {
  ItemClass original;
  // The other fields are filled with nonzero values, so one that is not copied shows up as a
  // default. A copy therefore has no name, size or icon until it is filled again.
  ItemClass::SetItemValues(original, 2, 9, 3, 4, 3, 1, 1);
  const ItemClass copy(original);
  EXPECT_EQ(copy.GlobalID, 2);
  EXPECT_EQ(copy.Level, 9);
  EXPECT_EQ(copy.qualityInt, 3);
  EXPECT_EQ(copy.Size, IntVector2(0, 0));
  EXPECT_TRUE(copy.TypeName.empty());
  EXPECT_TRUE(copy.CategoryName.empty());
  EXPECT_FALSE(copy.Icon);
  EXPECT_EQ(copy._nSaveX, 0);
}

TEST(ItemQuality, NamesTheFourQualitiesAndNothingElse) {
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {0, "Broken"}, {1, "Normal"}, {2, "Magic"}, {3, "Rare"}, {4, ""}, {-1, ""}};
  for (const auto& [quality, name] : cases) {
    ItemClass record;
    record.qualityInt = quality;
    EXPECT_EQ(record.GetQualityStr(), name) << quality;
  }
}

TEST_F(ItemRecordTest, ItemListRowsBecomeNewRecordsOfSizeZeroUntilABlankFirstCell) {
  // Position 2 is Shelf and position 0 is Domino. The blank first cell ends the reading instead of
  // skipping a row, so the valid last row is not loaded. Carriage returns do not disturb the
  // numbers.
  const ItemListRef list = LoadSaveItems::LoadItems(Text("ID,Level,Quality\r\n2,40,3\r\n0,1,0\r\n,5,5\r\n1,2,2\r\n"));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(list->at(0)->TypeName, "Shelf");
  EXPECT_EQ(list->at(0)->Level, 40);
  EXPECT_EQ(list->at(0)->qualityInt, 3);
  EXPECT_EQ(list->at(0)->Size, IntVector2(0, 0));
  EXPECT_NE(list->at(0), list->at(1));
}

TEST_F(ItemRecordTest, AMalformedRowEndsTheLoadWithAnErrorAndTheCatalogueKeepsEarlierRows) {
  LoadItemDatabase partial;
  EXPECT_THROW(partial.LoadDb(Text("h\n0,0,Sea,0,Rock,1,1\n1,0,Sea,1,Gem,\"3\",1\n2,0,Sea,2,Key,1,2\n")),
               engine::FormatException);
  // The quoted 3 fails as a number after Gem's name was already appended, so the name list is one
  // longer than the record list. The Key row is never reached.
  EXPECT_EQ(partial.TypeNameList, (std::vector<std::string>{"Rock", "Gem"}));
  EXPECT_EQ(partial.dbList.size(), 1u);

  // The second row has no third cell, which raises a range error rather than a format error. The
  // valid first row is not returned either.
  EXPECT_THROW((void)LoadSaveItems::LoadItems(Text("h\n0,1,1\n1,1\n")), std::out_of_range);
  EXPECT_THROW((void)LoadSaveItems::LoadItems(Text("h\n0,1,x\n")), engine::FormatException);
}

TEST_F(ItemRecordTest, AMissingItemListFileIsLoggedAndGivesNothing) {
  // A null asset gives a null list, not an empty one, so callers must check before using it.
  EXPECT_EQ(LoadSaveItems::LoadItems(nullptr), nullptr);
  EXPECT_TRUE(log.Contains("File does not exist."));
}

// --- the loader's start-up hands the list over

TEST(LoadSaveItemsStart, HandsTheFilesListToTheItemListAsOneSharedObject) {
  testsupport::GameListScene scene;
  EXPECT_EQ(scene.list().startItemList, scene.listPanel.loader->startItemList);
  EXPECT_EQ(scene.ShownIds(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(LoadSaveItemsStart, AMalformedFileHandsNothingOver) {
  testsupport::GameListSceneOptions options;
  options.startItems = "ID,Level,Quality\n3,1,1\n4,one,1\n";
  testsupport::GameListScene scene(options);
  // Although the first row is valid, no partial list is handed over. The start list is still a
  // usable empty object, and the failure is logged without escaping the scene's constructor.
  EXPECT_TRUE(scene.list().startItemList->empty());
  EXPECT_TRUE(scene.Buttons().empty());
  EXPECT_TRUE(scene.log.ContainsAt(engine::LogLevel::Error, "LoadSaveItems.Start"));
}

}  // namespace
