/*
 * Pins down the seeded random source: its exact sequence, its half-open range and its behaviour on
 * empty and very wide ranges. The generator is static, so each test seeds it first and does not
 * depend on which ran before.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/Time.h"

namespace {

using engine::Random;

TEST(Random, ASeedGivesTheSameNumbersOnEveryPlatform) {
  // Replays depend on these exact values; they come from the standard mt19937 sequence.
  Random::Seed(12345);
  std::vector<int32_t> drawn;
  for (int i = 0; i < 8; ++i) drawn.push_back(Random::Range(0, 100));
  EXPECT_EQ(drawn, (std::vector<int32_t>{90, 81, 85, 53, 84, 37, 10, 58}));
}

TEST(Random, StaysInsideTheHalfOpenRangeAndReachesEveryValue) {
  Random::Seed(1);
  std::set<int32_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = Random::Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    seen.insert(v);
  }
  // The seven integers from -3 to 3; the upper bound 4 is excluded.
  EXPECT_EQ(seen.size(), 7u);
}

TEST(Random, EdgeRanges) {
  Random::Seed(2);
  EXPECT_EQ(Random::Range(7, 8), 7);
  EXPECT_EQ(Random::Range(5, 5), 5);  // empty: the minimum
  EXPECT_EQ(Random::Range(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    // The span here is 4294967295, which does not fit in a signed 32-bit integer, so computing it
    // as int32_t would overflow.
    const int32_t v = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(v, INT32_MAX);
  }
}

}  // namespace
