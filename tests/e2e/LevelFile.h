// The bundled level files, read independently of the game so the runs check it against them.
#pragma once

#include <vector>

#include "BoardCells.h"

namespace acceptance {

// The first `count` blocks of `level`'s file (rows "ID,SizeX,SizeY,SaveX,SaveY" after the
// header). Throws when the file is missing, shorter or malformed.
std::vector<BoardBlock> ReadLevelBlocks(int level, int count);

}  // namespace acceptance
