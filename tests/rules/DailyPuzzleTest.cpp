#include "Rules/DailyPuzzle.h"

#include <gtest/gtest.h>

#include "Rules/LevelCheck.h"
#include "Rules/LevelPuzzle.h"
#include "Rules/LevelRules.h"

namespace rules {
namespace {

// The game's catalogue up to its last piece.
const Catalogue kCatalogue({{"Rock", {1, 1}},
                            {"Brick", {2, 1}},
                            {"Boulder", {2, 2}},
                            {"Domino", {1, 2}},
                            {"Pencil", {1, 3}},
                            {"Chest", {2, 2}},
                            {"Ruler", {1, 4}},
                            {"Book", {2, 3}},
                            {"Waffle", {3, 3}},
                            {"Door", {2, 4}},
                            {"Shelf", {3, 4}}});

// Sixty days in a row, over a month's and a year's end and a leap day: each is a level of the
// game's form that the solver finds exactly one way to fill, and the days differ.
TEST(DailyPuzzle, EveryDayIsAWholeLevelWithASingleWay) {
  std::set<uint64_t> layouts;
  CalendarDay day{2027, 12, 20};
  for (int n = 0; n < 60; ++n) {
    const std::vector<LevelBlock> blocks = DailyPuzzle(kCatalogue, day);
    ProblemList problems(day.Iso());
    const LevelFile level{blocks, static_cast<int>(blocks.size())};
    const std::optional<uint64_t> ways = LevelCheck(kCatalogue).Check(level, 2, problems, 2);
    ASSERT_TRUE(problems.Empty()) << day.Iso() << ": " << problems.Lines().front();
    EXPECT_EQ(ways, 1u) << day.Iso();
    layouts.insert(LevelPuzzle::LayoutKey(level.Obstacles()));
    // The next day, by the calendar.
    const int32_t monthDays[] = {31, day.year % 4 == 0 ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (++day.day > monthDays[day.month - 1]) {
      day.day = 1;
      if (++day.month > 12) {
        day.month = 1;
        ++day.year;
      }
    }
  }
  EXPECT_GT(layouts.size(), 55u);
}

TEST(DailyPuzzle, TheSameDayMakesTheSameLevel) {
  const CalendarDay day{2027, 1, 5};
  const std::vector<LevelBlock> first = DailyPuzzle(kCatalogue, day);
  const std::vector<LevelBlock> again = DailyPuzzle(kCatalogue, day);
  EXPECT_EQ(LevelFile::Write(first), LevelFile::Write(again));
  EXPECT_NE(LevelFile::Write(first), LevelFile::Write(DailyPuzzle(kCatalogue, {2027, 1, 6})));
}

TEST(DailyPuzzle, StampsAreZeroPadded) {
  EXPECT_EQ((CalendarDay{2027, 1, 5}.Stamp()), "20270105");
  EXPECT_EQ((CalendarDay{2027, 1, 5}.Iso()), "2027-01-05");
}

}  // namespace
}  // namespace rules
