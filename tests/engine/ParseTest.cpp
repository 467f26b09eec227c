/*
 * Runs a table of texts through both integer parsers, one reporting failure by its return value
 * and the other by an exception. Each row drives one run of the shared test body, which expects
 * the two to accept the same texts with the same value and to reject the same rest.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/Parse.h"

namespace {

struct ParseCase {
  const char* text;
  std::optional<int32_t> expected;  // nullopt: rejected
};

class ParseInt32Test : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseInt32Test, AcceptsPlainDecimalsAndRejectsTheRest) {
  const ParseCase& c = GetParam();
  // A marker that no row expects as its result, so an output overwritten by a rejected parse can
  // be told from an untouched one.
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

// The long rows sit on and just past the 32-bit limits: 2147483647 passes, while 2147483648 must
// fail rather than wrap to a negative number. Blanks around a number are accepted, blanks inside
// it are not.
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

}  // namespace
