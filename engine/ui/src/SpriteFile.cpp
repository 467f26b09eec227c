/*
 * Reads the start of a sprite's file once and answers from a cache kept in the current Context. It
 * also fits a rect to a picture's proportions.
 */
#include "SpriteFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unordered_map>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/PictureSize.h"

namespace engine {
namespace {

struct FileFacts {
  bool exists = false;
  Vector2 size;
};

FileFacts Read(const SpriteAsset& sprite) {
  std::ifstream in(sprite.file, std::ios::binary);
  if (!in) {
    Log::Warning("Sprite file missing: '" + sprite.file + "' (" + sprite.name + "); the image draws nothing");
    return {};
  }
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // Cut to the bytes really read, so a file shorter than 4096 bytes is not padded with zeros.
  head.resize(static_cast<size_t>(in.gcount()));
  return {true, DeclaredPictureSize(head)};
}

struct FileFactsCache {
  std::unordered_map<std::string, FileFacts> byFile;
};

const FileFacts& Facts(const SpriteAsset& sprite) {
  auto& cache = Context::Current().Get<FileFactsCache>().byFile;
  auto it = cache.find(sprite.file);
  // A missing file is stored too, so its warning is not repeated, and a file that appears later
  // goes unnoticed in this Context. Sprites that name the same file share one entry.
  if (it == cache.end()) it = cache.emplace(sprite.file, Read(sprite)).first;
  return it->second;
}

}  // namespace

bool SpriteFile::Exists(const SpriteAsset& sprite) { return Facts(sprite).exists; }
Vector2 SpriteFile::NaturalSize(const SpriteAsset& sprite) { return Facts(sprite).size; }

Rect FitAspect(const Rect& rect, Vector2 size) {
  if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  // The smaller ratio lets both sides fit: a 50 x 50 picture in a 200 x 100 rect gets min(4, 2) =
  // 2, so it is 100 x 100 and starts 50 in from the left.
  const float scale = std::min(rect.width / size.x, rect.height / size.y);
  const float w = size.x * scale, h = size.y * scale;
  return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

}  // namespace engine
