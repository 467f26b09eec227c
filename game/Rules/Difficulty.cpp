#include "Rules/Difficulty.h"

#include <limits>

namespace rules {

const std::vector<Difficulty>& Difficulty::Bands() {
  // Random layouts of the eight pieces mostly have from a handful to a few hundred ways; about
  // one in seventy that can be filled at all has a single one.
  static const std::vector<Difficulty> bands{
      {"easy", 150, std::numeric_limits<uint64_t>::max()},
      {"medium", 20, 149},
      {"hard", 2, 19},
      {"unique", 1, 1},
  };
  return bands;
}

const Difficulty* Difficulty::Find(std::string_view name) {
  for (const Difficulty& band : Bands()) {
    if (band.name == name) return &band;
  }
  return nullptr;
}

}  // namespace rules
