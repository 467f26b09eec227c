// The arrows among a screen's buttons: the nearest one that way, within 45 degrees of the arrow
// before any further off it, and nothing past the last.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Script/Focus/FocusGeometry.h"

namespace {

using FocusCommands::Command;
using engine::Rect;

// A menu card: Play below a row of two, and one far off to the right at Play's height.
const std::vector<Rect> kButtons = {
    {100, 500, 200, 100},  // 0 upper left
    {400, 500, 200, 100},  // 1 upper right
    {250, 200, 200, 100},  // 2 Play, below between them
    {1500, 200, 200, 100}, // 3 far right, level with Play
};

TEST(FocusGeometry, AnArrowGoesToTheNearestThatWayAndNowhereFromTheEdge) {
  struct Case {
    size_t from;
    Command direction;
    std::optional<size_t> to;
  };
  const Case cases[] = {
      {2, Command::Up, 0},              // both above are as near; the first found wins the tie
      {1, Command::Down, 2},
      {0, Command::Right, 1},           // level beats far
      {2, Command::Right, 3},           // the one level with it, not the nearer one up the slope
      {3, Command::Left, 2},
      {0, Command::Up, std::nullopt},   // the top row has nothing above
      {0, Command::Left, std::nullopt},
      {1, Command::Right, 3},           // below and far to the right is still to the right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " direction " << static_cast<int>(c.direction));
    EXPECT_EQ(FocusGeometry::Nearest(kButtons[c.from], kButtons, c.direction), c.to);
  }
}

TEST(FocusGeometry, TheFirstInReadingOrderIsTheTopRowsLeftmost) {
  EXPECT_EQ(FocusGeometry::First(kButtons), 0u);
  EXPECT_EQ(FocusGeometry::First(std::vector<Rect>{kButtons[3], kButtons[2]}), 1u);
  EXPECT_EQ(FocusGeometry::First(std::vector<Rect>{}), std::nullopt);
}

}  // namespace
