/*
 * Numbers the data rows of a parsed table and checks their cells, collecting faults in the
 * caller's ProblemList so that one pass can gather many. DataRows hands out rows that point into
 * the table, so the table must stay alive and unchanged while they are in use. Call HasCells
 * before IntCell and read only columns below its `least`: IntCell uses at(), which throws when the
 * column is missing.
 */
#include "Rules/TableRows.h"

#include <algorithm>

#include "engine/Parse.h"

namespace rules {
namespace {

bool IsBlank(const std::vector<std::string>& cells) {
  return std::all_of(cells.begin(), cells.end(), [](const std::string& cell) {
    return cell.find_first_not_of(" \t\r") == std::string::npos;
  });
}

}  // namespace

std::vector<NumberedRow> TableRows::DataRows(const CsvReadWrite::Table& table, ProblemList& problems) {
  std::vector<NumberedRow> rows;
  size_t index = 1;
  for (; index < table.size() && !table[index].front().empty(); ++index) {
    rows.push_back({static_cast<int>(index) + 1, &table[index]});
  }
  const int endLine = static_cast<int>(index) + 1;
  // Steps past the ending row first. If the data ran to the table's end, nothing is left to look
  // at. Only the first row with content is reported, however many follow.
  for (++index; index < table.size(); ++index) {
    if (!IsBlank(table[index])) {
      problems.Add(static_cast<int>(index) + 1, Fault::NeverRead,
                   "never read: the empty first cell on line " + std::to_string(endLine) + " ends the file");
      break;
    }
  }
  return rows;
}

// Surplus cells are reported but still give true, because the cells to be read exist. With least 3
// and most 4, a row of 5 adds ExtraCells and returns true; a row of 2 adds MissingCells and
// returns false.
bool TableRows::HasCells(const NumberedRow& row, size_t least, size_t most, ProblemList& problems) {
  const size_t count = row.cells->size();
  if (count >= least && count <= most) return true;
  const std::string expected = least == most ? std::to_string(least) : "at least " + std::to_string(least);
  problems.Add(row.line, count < least ? Fault::MissingCells : Fault::ExtraCells,
               std::to_string(count) + " cells, expected " + expected);
  return count >= least;
}

std::optional<int32_t> TableRows::IntCell(const NumberedRow& row, size_t column, std::string_view columnName,
                                          ProblemList& problems) {
  int32_t value = 0;
  const std::string& cell = row.cells->at(column);
  if (engine::TryParseInt32(cell, value)) return value;
  problems.Add(row.line, Fault::NotANumber, std::string(columnName) + " \"" + cell + "\" is not a whole number that fits in 32 bits");
  return std::nullopt;
}

std::string TableRows::HeaderText(const CsvReadWrite::Table& table) {
  const std::vector<std::string>& cells = table.front();
  std::string header = cells.front();
  for (size_t i = 1; i < cells.size(); ++i) header += "," + cells[i];
  // Splitting at line feeds leaves the carriage return at the end of the last cell, hence at the
  // end of the joined text.
  if (!header.empty() && header.back() == '\r') header.pop_back();
  return header;
}

}  // namespace rules
