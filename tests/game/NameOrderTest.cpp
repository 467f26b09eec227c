// The two name sorts order the names the player reads, with the collation of the player's
// language, and sort again when the language changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/UI/MainUI.h"
#include "engine/Collator.h"
#include "engine/Localization.h"
#include "engine/Ui/Dropdown.h"
#include "engine/sdl/IcuCollator.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

namespace {

using testsupport::CanvasChild;
using testsupport::LiveGame;

constexpr int kNameAscending = 6, kNameDescending = 7;

std::vector<int32_t> ShownIds() {
  std::vector<int32_t> ids;
  for (const auto& button : ItemButtonScript::invenManager()->listManager->currentButtonList) {
    ids.push_back(button->GetComponent<ItemButtonScript>()->item->GlobalID);
  }
  return ids;
}

class NameOrder : public ::testing::Test {
 protected:
  NameOrder() { engine::Collator::Install(std::make_unique<engine::sdl::IcuCollator>()); }
  ~NameOrder() override { engine::Collator::Install(nullptr); }

  void ChooseLanguage(int position) {
    live.Click(CanvasChild("MainUI/Right/ButtonLocalization"));
    live.Click(CanvasChild("MainUI/LanguagePanel/Buttons/ButtonLanguage" + std::to_string(position)));
  }
  static void SortBy(int sortType) {
    CanvasChild("ItemListPanel/DropdownSort").GetComponent<engine::Dropdown>()->SetValue(sortType);
  }

  LiveGame live{{1920, 1080}, R"({"CurrentLevel": 2})"};
};

// Russian: Вафля, Дверь, Домино, Карандаш, Книга, Линейка, Полка, Сундук. Chinese by pinyin:
// 宝箱 bao, 骨牌 gu, 华夫饼 hua, 架子 jia, 门 men, 铅笔 qian, 书本 shu, 直尺 zhi.
TEST_F(NameOrder, FollowsTheLanguageTheNamesAreReadIn) {
  const std::vector<int32_t> russian = {8, 9, 3, 4, 7, 6, 10, 5};
  const std::vector<int32_t> chinese = {5, 3, 8, 10, 9, 4, 7, 6};
  ChooseLanguage(9);
  SortBy(kNameAscending);
  EXPECT_EQ(ShownIds(), russian);

  // The change itself sorts again, not a later frame that notices it.
  engine::LocalizationSettings::SelectLocaleAt(0);
  EXPECT_EQ(ShownIds(), chinese) << "the names are sorted again in the new language";

  SortBy(kNameDescending);
  std::vector<int32_t> reversed = chinese;
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(ShownIds(), reversed);
}

}  // namespace
