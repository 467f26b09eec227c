// A level file: the header "ID,SizeX,SizeY,SaveX,SaveY", then one block a row, in the order
// of the level's solution. The one reader of level files, for the game, its editor and
// inlay-levels alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Rules/Catalogue.h"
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

  // Reads the rows the game reads (CSV rules, the empty first cell ends the table) for a board
  // of `boardSize` and the kinds of `catalogue`. Whatever would break the board refuses the file
  // (problems.Refused()): no file, a row of fewer than five cells, a cell that is no number, a
  // kind the catalogue lacks, a block with no area, off the board or over an earlier one. A
  // header of its own, extra cells and rows never reached are reported but read past. How many
  // rows there are and whether they cover the board are the checker's to judge, so a partial
  // level reads as it is.
  static LevelFile Read(const engine::TextRef& text, const Catalogue& catalogue, IntVector2 boardSize,
                        ProblemList& problems);

  // The file text: the header and a row per block, LF line ends, a final line feed.
  static std::string Write(const std::vector<LevelBlock>& blocks);
};

}  // namespace rules
