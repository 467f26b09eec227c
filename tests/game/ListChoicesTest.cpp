// The list's order and filters as the player chose them: saved at once, in force and shown by
// the controls through retry, the next level and a restart; the tutorial level shows its one
// piece whatever they are; a stored value that is none of a control's falls back alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/UI/MainUI.h"
#include "engine/Localization.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

namespace {

using testsupport::CanvasChild;
using testsupport::LiveGame;

constexpr const char* kCategories[] = {"All", "Sea", "Ember", "Sun", "Pearl"};

std::vector<int32_t> ShownIds() {
  std::vector<int32_t> ids;
  for (const auto& button : ItemButtonScript::invenManager()->listManager->currentButtonList) {
    ids.push_back(button->GetComponent<ItemButtonScript>()->item->GlobalID);
  }
  return ids;
}

engine::Dropdown& SortControl() { return *CanvasChild("ItemListPanel/DropdownSort").GetComponent<engine::Dropdown>(); }
std::string QualityCaption() { return CanvasChild("ItemListPanel/ButtonQuality/Text").GetComponent<engine::Text>()->text(); }
std::string Entry(const char* key) { return engine::LocalizationSettings::GetLocalizedString("NewTable", key); }

// The one category button shown as chosen; "" when none or several are.
std::string LitCategory() {
  std::string lit;
  for (const char* name : kCategories) {
    const float alpha = CanvasChild(std::string("ItemListPanel/ButtonCategory") + name).GetComponent<engine::CanvasGroup>()->alpha();
    if (alpha == 1) lit += lit.empty() ? name : "+";
  }
  return lit;
}

int32_t Stored(const LiveGame& live, const char* key) {
  return nlohmann::json::parse(live.dataDir().Read("prefs.json")).value(key, -1);
}

struct KeptCase {
  const char* name;
  // Does what the player does; may start the game again.
  std::function<void(std::unique_ptr<LiveGame>&)> act;
};

class ChoicesKept : public ::testing::TestWithParam<KeptCase> {};

// Ember blocks of quality Normal and better, by identifier from the highest: Shelf (10) and
// Pencil (4).
TEST_P(ChoicesKept, TheListAndItsControlsKeepTheChoices) {
  auto live = std::make_unique<LiveGame>(engine::Vector2{1920, 1080}, R"({"CurrentLevel": 2})");
  live->Click(LiveGame::game()._MainUI->_BtnPlay->gameObject());
  live->Click(CanvasChild("ItemListPanel/ButtonCategoryEmber"));
  SortControl().SetValue(1);  // ID descending, as picking it from the open list does
  live->Click(CanvasChild("ItemListPanel/ButtonQuality"));
  ASSERT_EQ(ShownIds(), (std::vector<int32_t>{10, 4}));
  EXPECT_EQ(Stored(*live, "SortType"), 1) << "saved at once";
  EXPECT_EQ(Stored(*live, "CategoryFilter"), 2);
  EXPECT_EQ(Stored(*live, "QualityFilter"), 1);

  GetParam().act(live);
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{10, 4}));
  EXPECT_EQ(LitCategory(), "Ember");
  EXPECT_EQ(QualityCaption(), Entry("Normal+"));
  EXPECT_EQ(SortControl().value(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ChoicesKept,
    ::testing::Values(KeptCase{"Retry", [](std::unique_ptr<LiveGame>& live) {
                        live->Click(CanvasChild("GameToolUI(Clone)/ButtonRetry"));
                      }},
                      KeptCase{"NextLevel", [](std::unique_ptr<LiveGame>&) { LiveGame::game().NextLevel(); }},
                      KeptCase{"Restart", [](std::unique_ptr<LiveGame>& live) {
                        const std::string saved = live->dataDir().Read("prefs.json");
                        live.reset();
                        live = std::make_unique<LiveGame>(engine::Vector2{1920, 1080}, saved);
                      }}),
    [](const ::testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

// Level 1 shows the tutorial's piece even under a filter that leaves it out, with the controls
// at rest and locked; from level 2 the stored choices are in force again.
TEST(ListChoices, TheTutorialLevelShowsItsPieceWhateverTheChoicesAndLevelTwoAppliesThem) {
  LiveGame live({1920, 1080}, R"({"SortType": 1, "CategoryFilter": 1})");  // ID descending, Sea
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{10}));
  EXPECT_EQ(SortControl().value(), 0);
  EXPECT_FALSE(SortControl().IsInteractable());
  EXPECT_EQ(LitCategory(), "All");
  EXPECT_FALSE(CanvasChild("ItemListPanel/ButtonCategorySea").GetComponent<engine::Button>()->IsInteractable());

  LiveGame::game().NextLevel();
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{7, 3}));
  EXPECT_EQ(SortControl().value(), 1);
  EXPECT_TRUE(SortControl().IsInteractable());
  EXPECT_EQ(LitCategory(), "Sea");
}

// Each bad value falls back to its control's default with a warning naming its key; the good
// one stays.
TEST(ListChoices, AStoredValueThatIsNoneOfAControlsFallsBackAloneWithAWarning) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 2, "SortType": 9, "CategoryFilter": 3, "QualityFilter": "Rare"})");
  EXPECT_EQ(SortControl().value(), 0);
  EXPECT_EQ(LitCategory(), "Sun");
  EXPECT_EQ(QualityCaption(), Entry("All"));
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{5, 8}));
  EXPECT_TRUE(live.log().ContainsAt(engine::LogLevel::Warning, "\"SortType\""));
  EXPECT_TRUE(live.log().ContainsAt(engine::LogLevel::Warning, "\"QualityFilter\""));
  EXPECT_FALSE(live.log().ContainsAt(engine::LogLevel::Warning, "\"CategoryFilter\""));
}

}  // namespace
