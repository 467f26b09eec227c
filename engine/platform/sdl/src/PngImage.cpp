/*
 * Loads an image file into tightly packed RGBA bytes and reads single pixels from them. Rows are
 * stored top first, while At counts y from the bottom.
 */
#include "engine/sdl/PngImage.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

#include "SdlHandles.h"

namespace engine::sdl {

Color PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("pixel outside the image");
  // In a 4x3 image, At(1, 0) reads the last row: (3 - 1 - 0) * 4 + 1 = pixel 9, byte 36.
  const size_t offset = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
  return Color::FromBytes(rgba[offset], rgba[offset + 1], rgba[offset + 2], rgba[offset + 3]);
}

std::optional<PixelImage> ReadPng(const std::string& file) {
  const SurfacePtr loaded(IMG_Load(file.c_str()));
  if (!loaded) return std::nullopt;
  // RGBA32 means the bytes lie as R, G, B, A on any machine.
  const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  PixelImage image{rgba->w, rgba->h, std::vector<uint8_t>(static_cast<size_t>(rgba->w) * rgba->h * 4)};
  for (int row = 0; row < rgba->h; ++row) {
    // Copied row by row because a surface's pitch may be wider than its pixels.
    std::memcpy(image.rgba.data() + static_cast<size_t>(row) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  }
  return image;
}

}  // namespace engine::sdl
