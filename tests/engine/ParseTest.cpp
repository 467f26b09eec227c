/*
 * Checks the engine's number parsing and float formatting against tables of text and expected
 * value. An absent expected value means the text must be refused, so one loop or parameterised
 * body covers both outcomes. Integers go through the bool-returning parser and the throwing one,
 * which must agree. Floats are also formatted and read back, so the formatter and parser are held
 * to each other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/Parse.h"

namespace {

struct ParseCase {
  const char* text;
  std::optional<int32_t> expected;  // nullopt: rejected
};

class ParseInt32Test : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseInt32Test, AcceptsPlainDecimalsAndRejectsTheRest) {
  const ParseCase& c = GetParam();
  // No accepted case expects -99, so a parser that wrote to the output before refusing a text
  // would show up below.
  int32_t value = -99;
  EXPECT_EQ(engine::TryParseInt32(c.text, value), c.expected.has_value()) << '"' << c.text << '"';
  if (c.expected) {
    EXPECT_EQ(value, *c.expected);
    EXPECT_EQ(engine::ParseInt32(c.text), *c.expected);
  } else {
    EXPECT_EQ(value, -99) << "a rejected text must leave the output alone";
    EXPECT_THROW(engine::ParseInt32(c.text), engine::FormatException) << '"' << c.text << '"';
  }
}

// White space around the number is allowed but not inside it: " 12\r" gives 12, "1 2" is refused.
// The limits are tested from both sides, 2147483647 against 2147483648, and twenty nines overflow
// 64 bits as well.
INSTANTIATE_TEST_SUITE_P(Cases, ParseInt32Test,
                         ::testing::Values(ParseCase{"0", 0}, ParseCase{" 12\r", 12}, ParseCase{"\t40\n", 40},
                                           ParseCase{"+7", 7}, ParseCase{"-0", 0}, ParseCase{"007", 7},
                                           ParseCase{"2147483647", INT32_MAX},
                                           ParseCase{"-2147483648", INT32_MIN},
                                           ParseCase{"2147483648", std::nullopt},
                                           ParseCase{"-2147483649", std::nullopt},
                                           ParseCase{"99999999999999999999", std::nullopt},
                                           ParseCase{"\"3\"", std::nullopt}, ParseCase{"", std::nullopt},
                                           ParseCase{"  ", std::nullopt}, ParseCase{"-", std::nullopt},
                                           ParseCase{"+-1", std::nullopt}, ParseCase{"1 2", std::nullopt},
                                           ParseCase{"0x10", std::nullopt}, ParseCase{"1.0", std::nullopt},
                                           ParseCase{"1e3", std::nullopt}, ParseCase{"12a", std::nullopt}));

// Stricter than the integer parser: "+1", " 1" and "1 " are refused here, while "+7" and " 12\r"
// pass there. "1e39" is well formed but exceeds the largest float, about 3.4e38.
TEST(ParseFloat, AcceptsDecimalFormsOnly) {
  const std::pair<const char*, std::optional<float>> cases[] = {
      {"0", 0.0f},     {"-12.5", -12.5f}, {".5", 0.5f},         {"5.", 5.0f},          {"3e-2", 0.03f},
      {"1E3", 1000.f}, {"", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},   {"+1", std::nullopt},
      {" 1", std::nullopt}, {"1 ", std::nullopt}, {"0x10", std::nullopt}, {"inf", std::nullopt},
      {"nan", std::nullopt}, {"1e", std::nullopt}, {"1e+", std::nullopt}, {"1e39", std::nullopt},
      {"1.2.3", std::nullopt}};
  for (const auto& [text, expected] : cases) {
    float value = -1;
    EXPECT_EQ(engine::TryParseFloat(text, value), expected.has_value()) << '"' << text << '"';
    if (expected) {
      EXPECT_EQ(value, *expected) << '"' << text << '"';
    }
  }
}

TEST(FormatFloat, WritesTheShortestTextThatReadsBack) {
  // Comparing text also pins the sign of -0.0f, which a numeric comparison would miss because
  // -0.0f equals 0.0f.
  const std::pair<float, const char*> shortest[] = {{5, "5"},         {960, "960"},     {0.1f, "0.1"},
                                                    {-2.25f, "-2.25"}, {1e10f, "1e+10"}, {1e-7f, "1e-07"},
                                                    {1919.5f, "1919.5"}, {-0.0f, "-0"}};
  for (const auto& [value, text] : shortest) EXPECT_EQ(engine::FormatFloat(value), text);
  for (float value : {1.0f / 3, 123456.789f, 1e-7f, 3.4e38f, -0.3f}) {
    float back = 0;
    ASSERT_TRUE(engine::TryParseFloat(engine::FormatFloat(value), back)) << engine::FormatFloat(value);
    // Exact equality is intended: 1.0f / 3 must come back as the very same float, not a near one.
    EXPECT_EQ(back, value) << engine::FormatFloat(value);
  }
}

}  // namespace
