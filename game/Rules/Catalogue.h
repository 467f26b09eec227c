// The kinds of the item catalogue (Data/ItemDatabase.csv) that a level may name: a kind's
// catalogue position, its type name and its default size.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Rules/Problem.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Resources.h"

namespace rules {

struct CatalogueKind {
  std::string typeName;
  IntVector2 size;
};

class Catalogue {
 public:
  Catalogue() = default;
  // The kinds by catalogue position, as the game has loaded them.
  explicit Catalogue(std::vector<CatalogueKind> kinds) : kinds_(std::move(kinds)) {}

  // Reads the rows the game would load; a bad row is reported and ends the reading there, as
  // it ends the game's.
  static Catalogue Read(const engine::TextRef& text, ProblemList& problems);

  bool Has(int32_t kind) const { return kind >= 0 && static_cast<size_t>(kind) < kinds_.size(); }
  // Throws std::out_of_range for a kind it does not have.
  const CatalogueKind& Kind(int32_t kind) const { return kinds_.at(static_cast<size_t>(kind)); }
  int32_t KindCount() const { return static_cast<int32_t>(kinds_.size()); }

 private:
  std::vector<CatalogueKind> kinds_;
};

}  // namespace rules
