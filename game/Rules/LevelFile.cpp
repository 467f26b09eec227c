#include "Rules/LevelFile.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Rules/LevelRules.h"
#include "Rules/TableRows.h"

namespace rules {
namespace {

constexpr std::array<const char*, 5> kColumns{"ID", "SizeX", "SizeY", "SaveX", "SaveY"};

std::optional<LevelBlock> ReadBlock(const NumberedRow& row, ProblemList& problems) {
  if (!TableRows::HasCells(row, kColumns.size(), kColumns.size(), problems)) return std::nullopt;
  std::array<int32_t, kColumns.size()> values{};
  bool readable = true;
  for (size_t column = 0; column < kColumns.size(); ++column) {
    const std::optional<int32_t> value = TableRows::IntCell(row, column, kColumns[column], problems);
    readable = readable && value.has_value();
    values[column] = value.value_or(0);
  }
  if (!readable) return std::nullopt;
  return LevelBlock{values[0], {values[1], values[2]}, {values[3], values[4]}, row.line};
}

}  // namespace

std::string LevelBlock::Describe() const {
  return "block of kind " + std::to_string(kind) + " (" + std::to_string(size.x) + "x" + std::to_string(size.y) +
         " at " + std::to_string(anchor.x) + "," + std::to_string(anchor.y) + ")";
}

std::vector<LevelBlock> LevelFile::Obstacles() const {
  const size_t count = std::min(blocks.size(), static_cast<size_t>(kObstacleCount));
  return {blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(count)};
}

LevelFile LevelFile::Read(const engine::TextRef& text, ProblemList& problems) {
  LevelFile level;
  const std::optional<CsvReadWrite::Table> table = CsvReadWrite::LoadTextFile(text);
  if (!table) {
    problems.AddForFile("does not exist");
    return level;
  }
  const std::string header = TableRows::HeaderText(*table);
  if (header != kHeader) problems.Add(1, "header is \"" + header + "\", expected \"" + kHeader + "\"");
  for (const NumberedRow& row : TableRows::DataRows(*table, problems)) {
    ++level.rowCount;
    if (std::optional<LevelBlock> block = ReadBlock(row, problems)) level.blocks.push_back(*block);
  }
  return level;
}

std::string LevelFile::Write(const std::vector<LevelBlock>& blocks) {
  std::string text = std::string(kHeader) + "\n";
  for (const LevelBlock& block : blocks) {
    text += std::to_string(block.kind) + "," + std::to_string(block.size.x) + "," + std::to_string(block.size.y) + "," +
            std::to_string(block.anchor.x) + "," + std::to_string(block.anchor.y) + "\n";
  }
  return text;
}

}  // namespace rules
