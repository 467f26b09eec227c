// Nine-slice borders of sprites by resource path, as listed in the art's slices.json.
#pragma once

#include <map>
#include <string>

namespace engine {

struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

using SliceBorderTable = std::map<std::string, SliceBorder, std::less<>>;

// Reads a flat JSON object of path → [left, bottom, right, top]. A missing file is no borders;
// a malformed file or entry is logged and skipped.
SliceBorderTable ReadSliceBorders(const std::string& file);

}  // namespace engine
