// The CSV reader: every line feed ends a row and every comma a cell, nothing else, so the cells
// joined back with the same separators give the input byte for byte; a text resource reads to
// the same table.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "Script/CreateItem/CsvReadWrite.h"

namespace {

std::string Join(const CsvReadWrite::Table& table) {
  std::string text;
  for (size_t row = 0; row < table.size(); ++row) {
    if (row > 0) text += '\n';
    for (size_t cell = 0; cell < table[row].size(); ++cell) {
      if (cell > 0) text += ',';
      const std::string& content = table[row][cell];
      fuzzsupport::Check(content.find_first_of(",\n") == std::string::npos, "a cell holds a separator");
      text += content;
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzzsupport::AsText(data, size);
  const CsvReadWrite::Table table = CsvReadWrite::Split(text);
  fuzzsupport::Check(Join(table) == text, "the cells do not join back to the input");
  for (const auto& row : table) fuzzsupport::Check(!row.empty(), "a row without a cell");

  const auto resource = std::make_shared<const engine::TextAsset>(engine::TextAsset{"fuzz", std::string(text)});
  const auto loaded = CsvReadWrite::LoadTextFile(resource);
  fuzzsupport::Check(loaded && *loaded == table, "a text resource reads to another table");
  return 0;
}
