// Reads the data rows of a comma-separated table the way the game does, noting what the game
// would stumble over: the header is skipped, and the first row whose first cell is empty ends
// the data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Rules/Problem.h"
#include "Script/CreateItem/CsvReadWrite.h"

namespace rules {

struct NumberedRow {
  int line = 0;  // 1-based line in the file
  const std::vector<std::string>* cells = nullptr;  // into the table, which outlives the row
};

class TableRows {
 public:
  // The data rows. Rows with content after the row that ends the data are reported: the game
  // never reads them.
  static std::vector<NumberedRow> DataRows(const CsvReadWrite::Table& table, ProblemList& problems);

  // Whether the row has the `least` cells that are read. A row of fewer cells, or of more than
  // `most`, is reported.
  static bool HasCells(const NumberedRow& row, size_t least, size_t most, ProblemList& problems);

  // Cell `column` as a decimal integer, as the game parses it; reports it when it is none.
  static std::optional<int32_t> IntCell(const NumberedRow& row, size_t column, std::string_view columnName,
                                        ProblemList& problems);

  // The header row without the carriage return of CR LF line ends.
  static std::string HeaderText(const CsvReadWrite::Table& table);
};

}  // namespace rules
