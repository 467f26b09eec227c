/*
 * Reads the leading blocks of a level's CSV file with its own small parser, stopping as soon as it
 * has enough.
 */
#include "LevelFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace acceptance {
namespace {

BoardBlock ParseRow(const std::string& row, const std::string& file) {
  std::istringstream cells(row);
  int values[5];
  char comma = ',';
  for (int i = 0; i < 5; ++i) {
    // `comma` starts as ',' so the first value passes the separator test. "7,2,3,0,4" gives ID 7,
    // size (2, 3) and anchor (0, 4). Text after the fifth number is not looked at.
    if ((i > 0 && !(cells >> comma)) || comma != ',' || !(cells >> values[i])) {
      throw std::runtime_error(file + ": malformed row \"" + row + "\"");
    }
  }
  return {values[0], {values[1], values[2]}, {values[3], values[4]}};
}

}  // namespace

std::vector<BoardBlock> ReadLevelBlocks(int level, int count) {
  const std::string file = std::string(INLAY_ASSETS_DIR) + "/" + std::to_string(level) + ".csv";
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::string row;
  std::getline(in, row);  // header
  std::vector<BoardBlock> blocks;
  while (static_cast<int>(blocks.size()) < count && std::getline(in, row)) blocks.push_back(ParseRow(row, file));
  if (static_cast<int>(blocks.size()) < count) throw std::runtime_error(file + " has fewer than " + std::to_string(count) + " blocks");
  return blocks;
}

}  // namespace acceptance
