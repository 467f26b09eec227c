/*
 * Turns the text of a level file into blocks and back. Read passes each data row through
 * ReadBlock, then runs two passes over the whole list: CheckKinds and, if nothing refuses the file
 * by then, CheckPlacement. All steps report into the caller's ProblemList, and its Refused()
 * decides whether the next pass runs. Blocks keep the order of their rows, which Obstacles relies
 * on when it takes the first ones.
 */
#include "Rules/LevelFile.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Rules/LevelRules.h"
#include "Rules/TableRows.h"

namespace rules {
namespace {

// In the order ReadBlock fills a LevelBlock: kind, size, anchor. The number of names is also the
// number of cells a row needs.
constexpr std::array<const char*, 5> kColumns{"ID", "SizeX", "SizeY", "SaveX", "SaveY"};

std::optional<LevelBlock> ReadBlock(const NumberedRow& row, ProblemList& problems) {
  if (!TableRows::HasCells(row, kColumns.size(), kColumns.size(), problems)) return std::nullopt;
  std::array<int32_t, kColumns.size()> values{};
  bool readable = true;
  for (size_t column = 0; column < kColumns.size(); ++column) {
    // The loop goes on after an unreadable cell, so every cell of the row is tried. The 0 put in
    // its place never leaves this function, because `readable` stays false.
    const std::optional<int32_t> value = TableRows::IntCell(row, column, kColumns[column], problems);
    readable = readable && value.has_value();
    values[column] = value.value_or(0);
  }
  if (!readable) return std::nullopt;
  return LevelBlock{values[0], {values[1], values[2]}, {values[3], values[4]}, row.line};
}

void CheckKinds(const std::vector<LevelBlock>& blocks, const Catalogue& catalogue, ProblemList& problems) {
  for (const LevelBlock& block : blocks) {
    if (!catalogue.Has(block.kind)) {
      problems.Add(block.line, Fault::UnknownKind,
                   "unknown kind " + std::to_string(block.kind) + ": the catalogue has kinds 0 to " +
                       std::to_string(catalogue.KindCount() - 1));
    } else if (block.size.x < 1 || block.size.y < 1) {
      problems.Add(block.line, Fault::NoArea, block.Describe() + " has no area; blocks are at least 1x1");
    }
  }
}

// The upper bounds are exclusive: on a board 8 wide, a block 4 wide fits at x 4 (4 + 4 = 8) but
// not at x 5 (9).
bool Inside(IntVector2 anchor, IntVector2 size, IntVector2 board) {
  // 64-bit sums: the cells of a file can hold any 32-bit value.
  return anchor.x >= 0 && anchor.y >= 0 && int64_t{anchor.x} + size.x <= board.x && int64_t{anchor.y} + size.y <= board.y;
}

// Each slot names the block on it, so an overlap names the earliest block it meets. Blocks off
// the board or over another are not laid, and the work stays within the board's slots per row.
void CheckPlacement(const std::vector<LevelBlock>& blocks, IntVector2 board, ProblemList& problems) {
  constexpr size_t kFree = SIZE_MAX;
  // A board side of zero or less gives an empty table. No block of at least 1x1 is then inside the
  // board, so `slot` is never called on it.
  std::vector<size_t> owner(static_cast<size_t>(std::max(board.x, 0)) * static_cast<size_t>(std::max(board.y, 0)), kFree);
  // Row by row: on a board 8 wide, slot (3, 2) is entry 2 * 8 + 3 = 19.
  const auto slot = [&](int32_t x, int32_t y) -> size_t& { return owner[static_cast<size_t>(y) * board.x + x]; };
  for (size_t i = 0; i < blocks.size(); ++i) {
    const LevelBlock& block = blocks[i];
    if (!Inside(block.anchor, block.size, board)) {
      problems.Add(block.line, Fault::OffBoard, block.Describe() + " reaches outside the board");
      continue;
    }
    // kFree is the largest size_t, so std::min prefers any block index to it: owners 4, kFree and
    // 1 give 1.
    size_t earliest = kFree;
    for (int32_t y = block.anchor.y; y < block.anchor.y + block.size.y; ++y) {
      for (int32_t x = block.anchor.x; x < block.anchor.x + block.size.x; ++x) earliest = std::min(earliest, slot(x, y));
    }
    if (earliest != kFree) {
      problems.Add(block.line, Fault::Overlap,
                   block.Describe() + " overlaps the " + blocks[earliest].Describe() + " on line " +
                       std::to_string(blocks[earliest].line));
      continue;
    }
    // Slots are claimed only after the whole block was found free, so a rejected block leaves no
    // partial claim that later blocks could be reported against.
    for (int32_t y = block.anchor.y; y < block.anchor.y + block.size.y; ++y) {
      for (int32_t x = block.anchor.x; x < block.anchor.x + block.size.x; ++x) slot(x, y) = i;
    }
  }
}

}  // namespace

std::string LevelBlock::Describe() const {
  return "block of kind " + std::to_string(kind) + " (" + std::to_string(size.x) + "x" + std::to_string(size.y) +
         " at " + std::to_string(anchor.x) + "," + std::to_string(anchor.y) + ")";
}

std::vector<LevelBlock> LevelFile::Obstacles() const {
  // Bounded by the list, so a file of two blocks yields both instead of running past the end.
  const size_t count = std::min(blocks.size(), static_cast<size_t>(kObstacleCount));
  return {blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(count)};
}

LevelFile LevelFile::Read(const engine::TextRef& text, const Catalogue& catalogue, IntVector2 boardSize,
                          ProblemList& problems) {
  LevelFile level;
  const std::optional<CsvReadWrite::Table> table = CsvReadWrite::LoadTextFile(text);
  if (!table) {
    problems.AddForFile(Fault::Missing, "does not exist");
    return level;
  }
  const std::string header = TableRows::HeaderText(*table);
  if (header != kHeader) problems.Add(1, Fault::Header, "header is \"" + header + "\", expected \"" + kHeader + "\"");
  for (const NumberedRow& row : TableRows::DataRows(*table, problems)) {
    ++level.rowCount;
    if (std::optional<LevelBlock> block = ReadBlock(row, problems)) level.blocks.push_back(*block);
  }
  // A row that could not be read refuses the file already; placing the rest would only add noise.
  if (problems.Refused()) return level;
  CheckKinds(level.blocks, catalogue, problems);
  // Placement needs sizes of at least 1x1, which CheckKinds has established by now. A block
  // without area would cover no slots and pass unnoticed.
  if (!problems.Refused()) CheckPlacement(level.blocks, boardSize, problems);
  return level;
}

// Writes the columns in the order ReadBlock expects: kind 10 of size 4x3 at 4,5 becomes
// "10,4,3,4,5". Nothing is checked here, and the blocks' `line` is not written.
std::string LevelFile::Write(const std::vector<LevelBlock>& blocks) {
  std::string text = std::string(kHeader) + "\n";
  for (const LevelBlock& block : blocks) {
    text += std::to_string(block.kind) + "," + std::to_string(block.size.x) + "," + std::to_string(block.size.y) + "," +
            std::to_string(block.anchor.x) + "," + std::to_string(block.anchor.y) + "\n";
  }
  return text;
}

}  // namespace rules
