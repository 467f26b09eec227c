// The nearest offered locale for the languages a system or browser reports.
#include "engine/LocaleMatch.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Locale;

// The codes the game offers, in its order.
std::vector<Locale> Offered() {
  std::vector<Locale> locales;
  for (const char* code : {"zh-Hans", "en", "zh-Hant", "ja", "ko", "fr", "de", "es", "pt", "ru", "it", "nl", "pl", "tr",
                           "vi", "id"}) {
    locales.push_back({code, code, code, ""});
  }
  return locales;
}

// The user's languages in order of preference, as raw tags: letter case, underscores and suffixes
// such as ".UTF-8@euro" are left for the matcher to handle.
struct MatchCase {
  std::vector<std::string> preferred;
  std::optional<std::string> code;  // nothing: no locale serves them
};

class NearestLocaleTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(NearestLocaleTest, PicksTheLocaleOfTheFirstServedLanguage) {
  const std::vector<Locale> offered = Offered();
  const std::optional<size_t> nearest = engine::NearestLocale(offered, GetParam().preferred);
  if (!GetParam().code) {
    // The message is built only when the expectation fails, and then nearest holds a value to look
    // up.
    EXPECT_FALSE(nearest) << offered.at(*nearest).code;
    return;
  }
  ASSERT_TRUE(nearest);
  EXPECT_EQ(offered.at(*nearest).code, *GetParam().code);
}

// Without a script in the tag the region decides, so zh-HK gives zh-Hant; a named script wins over
// the region, so zh-Hans-HK gives zh-Hans. "in" is the old code for Indonesian. In the long list
// sv-SE, the empty tag and nb are passed over, and ko-KR wins because it stands before ja.
INSTANTIATE_TEST_SUITE_P(
    Tags, NearestLocaleTest,
    ::testing::Values(MatchCase{{"zh-TW"}, "zh-Hant"}, MatchCase{{"zh-HK"}, "zh-Hant"}, MatchCase{{"zh_MO"}, "zh-Hant"},
                      MatchCase{{"zh-CN"}, "zh-Hans"}, MatchCase{{"zh-SG"}, "zh-Hans"}, MatchCase{{"zh"}, "zh-Hans"},
                      MatchCase{{"zh-Hant-CN"}, "zh-Hant"}, MatchCase{{"zh-Hans-HK"}, "zh-Hans"},
                      MatchCase{{"pt-BR"}, "pt"}, MatchCase{{"de_AT.UTF-8@euro"}, "de"}, MatchCase{{"EN-gb"}, "en"},
                      MatchCase{{"es-419"}, "es"}, MatchCase{{"in-ID"}, "id"},
                      MatchCase{{"sv-SE", "", "nb", "ko-KR", "ja"}, "ko"}, MatchCase{{"sv-SE", "C"}, std::nullopt},
                      MatchCase{{}, std::nullopt}));

}  // namespace
