// The difficulty bands of generated levels, by the number of ways to fill the free area: the
// fewer ways, the harder the level.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace rules {

struct Difficulty {
  std::string_view name;
  uint64_t fewestWays;
  uint64_t mostWays;

  bool Contains(uint64_t ways) const { return ways >= fewestWays && ways <= mostWays; }

  static const std::vector<Difficulty>& Bands();
  // nullptr for a name that is none of the bands.
  static const Difficulty* Find(std::string_view name);
};

}  // namespace rules
