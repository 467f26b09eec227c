/*
 * Loads level rows through the game's own CSV reader and computes where to release a block.
 */
#include "LevelPlan.h"

#include <stdexcept>
#include <string>

#include "Script/CreateItem/CsvReadWrite.h"
#include "engine/Parse.h"
#include "engine/Resources.h"

namespace {

constexpr size_t kCellsPerRow = 5;

bool IsEven(int32_t n) { return n % 2 == 0; }

// The even-size shift that the quarter gives each side, as the slot sectors set it.
IntVector2 QuarterShift(IntVector2 size, int32_t quadNum) {
  const bool right = quadNum == 2 || quadNum == 4;
  const bool top = quadNum == 1 || quadNum == 2;
  return {IsEven(size.x) && right ? -1 : 0, IsEven(size.y) && top ? -1 : 0};
}

}  // namespace

std::vector<LevelRow> ReadLevelRows(int32_t level) {
  const std::string path = std::to_string(level);
  const auto table = CsvReadWrite::LoadTextFile(engine::Resources::LoadText(path));
  if (!table) throw std::runtime_error("no level file " + path);
  std::vector<LevelRow> rows;
  // Row 0 is the header. An empty first cell ends the list, so a blank last line is not taken for
  // a block.
  for (size_t r = 1; r < table->size() && !table->at(r).at(0).empty(); ++r) {
    const auto& cells = table->at(r);
    if (cells.size() < kCellsPerRow) throw std::runtime_error("short row in level file " + path);
    auto cell = [&](size_t i) { return engine::ParseInt32(cells[i]); };
    rows.push_back({cell(0), {cell(1), cell(2)}, {cell(3), cell(4)}});
  }
  return rows;
}

// Halves round down. Anchor (2, 1), size 2 x 3, quarter 2: half is (1, 1) and the shift (-1, 0),
// as only the width is even, giving slot (2, 2).
DropTarget DropTargetFor(IntVector2 anchor, IntVector2 size, int32_t quadNum) {
  const IntVector2 half{size.x / 2, size.y / 2};
  return {anchor + half + QuarterShift(size, quadNum), quadNum};
}
