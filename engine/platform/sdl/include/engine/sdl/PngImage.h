// A PNG read back into memory, the counterpart of Renderer::SavePng (screenshot checks).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine::sdl {

struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top, four bytes a pixel

  // The pixel at (x, y) counted from the lower left corner, like the engine's coordinates.
  Color At(int x, int y) const;
};

// Nothing when the file is missing or not a picture SDL_image reads.
std::optional<PixelImage> ReadPng(const std::string& file);

}  // namespace engine::sdl
