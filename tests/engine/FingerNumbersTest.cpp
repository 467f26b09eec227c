#include <gtest/gtest.h>

#include "engine/app/FingerNumbers.h"

namespace {

TEST(FingerNumbers, NumbersFingersInTouchOrderAndReusesTheLowestFreeNumber) {
  engine::app::FingerNumbers fingers;
  EXPECT_EQ(fingers.Of(70, true), 0);
  EXPECT_EQ(fingers.Of(12, true), 1);
  EXPECT_EQ(fingers.Of(70, false), 0);            // a move keeps its number
  EXPECT_EQ(fingers.Of(99, false), std::nullopt);  // went down before we looked
  fingers.Lift(0);
  EXPECT_EQ(fingers.Of(70, false), std::nullopt);
  EXPECT_EQ(fingers.Of(5, true), 0);
  EXPECT_EQ(fingers.Of(6, true), 2);
  fingers.Lift(7);  // out of range: nothing happens
  EXPECT_EQ(fingers.Of(12, false), 1);
}

}  // namespace
