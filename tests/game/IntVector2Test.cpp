/*
 * Exercises integer vector arithmetic, comparison, conversion and text output through two
 * parameter tables and several single tests. An arithmetic row pairs a callable with its expected
 * vector, and the test body runs the callable and compares the two. A comparison row holds two
 * vectors and two flags, from which the test also derives whether the vectors must be equal. The
 * two range constants feed the rows and tests that probe the ends of the 32-bit range.
 */
#include "Script/Misc/IntVector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct ArithmeticCase {
  const char* name;
  // A callable lets one table mix operators, constructors and named values whatever their operand
  // types. Evaluation waits until the test body runs, so an exception thrown by a row fails that
  // test alone.
  std::function<IntVector2()> compute;
  IntVector2 expected;
};

class IntVector2Arithmetic : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(IntVector2Arithmetic, GivesExpectedValue) {
  EXPECT_EQ(GetParam().compute(), GetParam().expected) << GetParam().name;
}

// Wrapping is modulo 2^32: 65536 * 65536 is 2^32, whose low 32 bits are 0, and kMax * 65536 is
// 2^47 - 65536, which leaves -65536. Negating kMin would give 2147483648, one past kMax, and comes
// back as kMin. Reals behave differently: they lose their fraction, stop at the range ends and
// turn NaN into 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntVector2Arithmetic,
    testing::Values(
        ArithmeticCase{"sum", [] { return IntVector2(1, 2) + IntVector2(3, -5); }, {4, -3}},
        ArithmeticCase{"difference", [] { return IntVector2(1, 2) - IntVector2(3, -5); }, {-2, 7}},
        ArithmeticCase{"plus int", [] { return IntVector2(1, -2) + 3; }, {4, 1}},
        ArithmeticCase{"minus int", [] { return IntVector2(1, -2) - 3; }, {-2, -5}},
        ArithmeticCase{"times int", [] { return IntVector2(4, -2) * -3; }, {-12, 6}},
        ArithmeticCase{"division truncates toward zero", [] { return IntVector2(7, -7) / 2; }, {3, -3}},
        ArithmeticCase{"sum wraps", [] { return IntVector2(kMax, kMin) + IntVector2(1, -1); }, {kMin, kMax}},
        ArithmeticCase{"product wraps", [] { return IntVector2(65536, kMax) * 65536; }, {0, -65536}},
        ArithmeticCase{"lowest divided by -1 wraps", [] { return IntVector2(kMin, 6) / -1; }, {kMin, -6}},
        ArithmeticCase{"from reals truncates", [] { return IntVector2(2.9f, -2.9f); }, {2, -2}},
        ArithmeticCase{"from a real vector", [] { return IntVector2(engine::Vector2(-0.5f, 7.99f)); }, {0, 7}},
        ArithmeticCase{"from reals past the range", [] { return IntVector2(3e9f, -3e9f); }, {kMax, kMin}},
        ArithmeticCase{"from not a number", [] { return IntVector2(NAN, 1.0f); }, {0, 1}},
        ArithmeticCase{"named Left", [] { return IntVector2::Left(); }, {-1, 0}},
        ArithmeticCase{"named Down", [] { return IntVector2::Down(); }, {0, -1}},
        ArithmeticCase{"named Up", [] { return IntVector2::Up(); }, {0, 1}},
        ArithmeticCase{"named OneNeg", [] { return IntVector2::OneNeg(); }, {-1, -1}}),
    [](const testing::TestParamInfo<ArithmeticCase>& info) {
      std::string name = info.param.name;
      for (char& c : name) {
        // GoogleTest accepts only letters, digits and underscores here, so "times int" becomes
        // "times_int". Names must stay unique after this replacement. The cast matters because
        // isalnum is undefined for a negative char.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

struct ComparisonCase {
  IntVector2 a;
  IntVector2 b;
  // True when at least one component of a exceeds its partner in b. The two flags are not
  // opposites: {3, 1} against {2, 2} sets both, through x and y respectively.
  bool orGreater;
  bool orLesser;
};

class IntVector2Comparison : public testing::TestWithParam<ComparisonCase> {};

TEST_P(IntVector2Comparison, TestsEachComponentOnItsOwn) {
  const ComparisonCase& c = GetParam();
  EXPECT_EQ(IntVector2::OrGreater(c.a, c.b), c.orGreater) << c.a.ToString() << " vs " << c.b.ToString();
  EXPECT_EQ(IntVector2::OrLesser(c.a, c.b), c.orLesser) << c.a.ToString() << " vs " << c.b.ToString();
  // Equality is exactly the case where neither component differs in either direction, so both
  // flags must be false.
  EXPECT_EQ(c.a == c.b, !c.orGreater && !c.orLesser);
  EXPECT_EQ(c.a != c.b, c.orGreater || c.orLesser);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntVector2Comparison,
                         testing::Values(ComparisonCase{{3, 1}, {2, 2}, true, true},
                                         ComparisonCase{{2, 2}, {2, 2}, false, false},
                                         ComparisonCase{{5, 0}, {4, 4}, true, true},
                                         ComparisonCase{{1, 1}, {2, 2}, false, true},
                                         ComparisonCase{{2, 3}, {2, 2}, true, false}));

TEST(IntVector2, ComparesWithAnIntegerPerComponent) {
  EXPECT_TRUE(IntVector2::OrGreater({5, 0}, 4));   // x alone
  EXPECT_TRUE(IntVector2::OrLesser({5, 0}, 1));    // y alone
  EXPECT_FALSE(IntVector2::OrGreater({4, 4}, 4));
  EXPECT_FALSE(IntVector2::OrLesser({4, 4}, 4));
}

TEST(IntVector2, SwapTurnsTheVariableAndTwiceRestoresIt) {
  IntVector2 size(2, 3);
  IntVector2::Swap(size);
  EXPECT_EQ(size, IntVector2(3, 2));
  IntVector2::Swap(size);
  EXPECT_EQ(size, IntVector2(2, 3));
}

TEST(IntVector2, AreaAndSlope) {
  EXPECT_EQ(IntVector2::Area({3, -4}), -12);
  EXPECT_EQ(IntVector2::Area({65536, 65536}), 0);  // wraps
  // Slope is y over x, here 2 / 4. It divides as floats, so an x of 0 gives infinity or NaN
  // instead of an exception.
  EXPECT_FLOAT_EQ(IntVector2::Slope({4, 2}), 0.5f);
  EXPECT_EQ(IntVector2::Slope({0, 3}), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(IntVector2::Slope({0, 0})));
}

// Integer division by zero is undefined in C++, so the operator has to reject the divisor before
// dividing.
TEST(IntVector2, DivisionByZeroThrows) { EXPECT_THROW(IntVector2(1, 1) / 0, std::domain_error); }

TEST(IntVector2, ConvertsToRealVectors) {
  EXPECT_EQ(IntVector2::Vector2({-3, 4}), engine::Vector2(-3.0f, 4.0f));
  EXPECT_EQ(IntVector2::Vector3({-3, 4}), engine::Vector3(-3.0f, 4.0f, 0.0f));
}

TEST(IntVector2, TextForm) {
  EXPECT_EQ(IntVector2(0, -1).ToString(), "(0, -1)");
  // The lowest value has no positive counterpart in 32 bits, so formatting must not depend on
  // negating it first.
  EXPECT_EQ(IntVector2(kMin, 12).ToString(), "(-2147483648, 12)");
  EXPECT_EQ(IntVector2().ToString(), "(0, 0)");
}

}  // namespace
