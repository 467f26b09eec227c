/*
 * Turns text into a table in two passes, first into rows and then each row into cells. The cells
 * are owned strings, so the table does not depend on the source text staying alive.
 */
#include "Script/CreateItem/CsvReadWrite.h"

#include "engine/Log.h"

namespace {

std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  // The remainder counts even when empty, so the result has at least one piece: "a," gives "a" and
  // "".
  pieces.emplace_back(text.substr(start));
  return pieces;
}

}  // namespace

CsvReadWrite::Table CsvReadWrite::Split(std::string_view text) {
  Table table;
  for (const std::string& row : SplitAt(text, '\n')) table.push_back(SplitAt(row, ','));
  return table;
}

std::optional<CsvReadWrite::Table> CsvReadWrite::LoadTextFile(const engine::TextRef& textFile) {
  if (!textFile) {
    engine::Log::Warning("File does not exist.");
    return std::nullopt;
  }
  return Split(textFile->text);
}
