// The desktop's collation through the engine's seam: each language's own alphabet, where code
// point order would be wrong.
#include "engine/sdl/IcuCollator.h"

#include <gtest/gtest.h>

namespace {

struct OrderCase {
  const char* locale;
  const char* first;  // sorts before `second` for readers of `locale`
  const char* second;
};

class IcuCollatorTest : public ::testing::TestWithParam<OrderCase> {
 protected:
  engine::sdl::IcuCollator collator;
};

TEST_P(IcuCollatorTest, OrdersAsReadersOfTheLanguageDo) {
  const OrderCase& c = GetParam();
  EXPECT_LT(collator.Compare(c.locale, c.first, c.second), 0) << c.first << " before " << c.second;
  EXPECT_GT(collator.Compare(c.locale, c.second, c.first), 0);
  EXPECT_EQ(collator.Compare(c.locale, c.first, c.first), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, IcuCollatorTest,
    ::testing::Values(OrderCase{"ru", "ёж", "жук"},        // ё is a kind of е
                      OrderCase{"ru", "ёлка", "ель"},       // ... so the letters after it decide
                      OrderCase{"pl", "lis", "łza"},        // ł follows l
                      OrderCase{"pl", "łza", "mleko"},      // ... and comes before m
                      OrderCase{"tr", "ılık", "iğne"},      // dotless ı comes before dotted i
                      OrderCase{"tr", "Izmir", "İstanbul"},  // and so do their capitals
                      OrderCase{"zh-Hans", "北京", "中国"},  // by pinyin: bei before zhong
                      OrderCase{"zh-Hans", "宝箱", "书本"},  // bao before shu
                      OrderCase{"de", "Äpfel", "Birne"},    // ä is a kind of a
                      OrderCase{"en", "apple", "Banana"}),  // case does not come first
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::to_string(info.index) + "_" + std::string(info.param.locale).substr(0, 2); });

TEST(IcuCollator, ALanguageItDoesNotKnowStillOrdersAlphabetically) {
  engine::sdl::IcuCollator collator;
  EXPECT_LT(collator.Compare("xx-unknown", "apple", "Banana"), 0);
}

}  // namespace
