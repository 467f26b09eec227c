/*
 * Reads the catalogue text row by row into kinds, then checks that the piece kinds are there and
 * have a size. Faults go to the problem list rather than being thrown, and the kinds read so far
 * are returned even then.
 */
#include "Rules/Catalogue.h"

#include <optional>

#include "Rules/LevelRules.h"
#include "Rules/TableRows.h"

namespace rules {
namespace {

constexpr size_t kCells = 7;

// Cells 0, 1 and 3 are only tested for being numbers; what is kept is the name in cell 4 and the
// size in cells 5 and 6.
std::optional<CatalogueKind> ReadKind(const NumberedRow& row, ProblemList& problems) {
  if (!TableRows::HasCells(row, kCells, SIZE_MAX, problems)) return std::nullopt;
  // The game reads the identifier, category and type as numbers too, so they must be numbers.
  const bool numbersRead = TableRows::IntCell(row, 0, "ID", problems) && TableRows::IntCell(row, 1, "CategoryID", problems) &&
                           TableRows::IntCell(row, 3, "TypeID", problems);
  if (!numbersRead) return std::nullopt;
  const std::optional<int32_t> width = TableRows::IntCell(row, 5, "SizeX", problems);
  // The height is read only after a readable width, so testing the height alone covers both.
  const std::optional<int32_t> height = width ? TableRows::IntCell(row, 6, "SizeY", problems) : std::nullopt;
  if (!height) return std::nullopt;
  return CatalogueKind{row.cells->at(4), {*width, *height}};
}

}  // namespace

Catalogue Catalogue::Read(const engine::TextRef& text, ProblemList& problems) {
  Catalogue catalogue;
  const std::optional<CsvReadWrite::Table> table = CsvReadWrite::LoadTextFile(text);
  if (!table) {
    problems.AddForFile(Fault::Missing, "does not exist");
    return catalogue;
  }
  for (const NumberedRow& row : TableRows::DataRows(*table, problems)) {
    std::optional<CatalogueKind> kind = ReadKind(row, problems);
    // A kind's number is its position, so skipping a bad row would renumber every kind after it.
    if (!kind) break;
    catalogue.kinds_.push_back(std::move(*kind));
  }
  // Positions run from 0 without gaps, so having the last piece kind means having all those before
  // it.
  if (!catalogue.Has(kLastPieceKind)) {
    problems.AddForFile(Fault::Catalogue, "has " + std::to_string(catalogue.KindCount()) + " kinds; levels need kinds 0 to " +
                        std::to_string(kLastPieceKind));
  }
  // The Has test ends the loop on a short catalogue before Kind could throw.
  for (int32_t kind = kFirstPieceKind; kind <= kLastPieceKind && catalogue.Has(kind); ++kind) {
    const IntVector2 size = catalogue.Kind(kind).size;
    if (size.x < 1 || size.y < 1) problems.AddForFile(Fault::Catalogue, "piece kind " + std::to_string(kind) + " has the empty size " + size.ToString());
  }
  return catalogue;
}

}  // namespace rules
