// The one comma-separated reader of the game: level files, the item catalogue and the item list
// all go through it. No quoting and no trimming: every line feed ends a row, every comma a cell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"

class CsvReadWrite {
 public:
  using Table = std::vector<std::vector<std::string>>;

  // Splits at every line feed, then every comma. Empty pieces count (a final line feed gives an
  // empty last row, an empty row is one empty cell) and carriage returns stay in the cells.
  static Table Split(std::string_view text);

  // The table of a text resource; a missing resource logs "File does not exist." and gives none.
  static std::optional<Table> LoadTextFile(const engine::TextRef& textFile);
};
