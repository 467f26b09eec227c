// A level file: the header "ID,SizeX,SizeY,SaveX,SaveY", then one block a row, in the order
// of the level's solution. Read with the game's CSV reader and number rule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Rules/Problem.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Resources.h"

namespace rules {

struct LevelBlock {
  int32_t kind = 0;
  IntVector2 size;
  IntVector2 anchor;  // lower left slot
  int line = 0;       // where the block stands in its file; 0 for a block not read from one

  // "block of kind 7 (2x3 at 7,0)"
  std::string Describe() const;
};

struct LevelFile {
  static constexpr const char* kHeader = "ID,SizeX,SizeY,SaveX,SaveY";

  std::vector<LevelBlock> blocks;  // the readable rows
  int rowCount = 0;                // every row the game would read, readable or not

  // The first blocks, those placed as obstacles (fewer when the file is short).
  std::vector<LevelBlock> Obstacles() const;

  // Reports the header, rows of the wrong width, cells that are no numbers and rows the game
  // would never reach.
  static LevelFile Read(const engine::TextRef& text, ProblemList& problems);

  // The file text: the header and a row per block, LF line ends, a final line feed.
  static std::string Write(const std::vector<LevelBlock>& blocks);
};

}  // namespace rules
