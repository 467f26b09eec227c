#include "SpriteFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unordered_map>

#include "engine/Log.h"

namespace engine {
namespace {

struct FileFacts {
  bool exists = false;
  Vector2 size;
};

uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

Vector2 PngSize(const std::string& head) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  if (head.size() < 24 || head.compare(0, 8, kSignature, 8) != 0) return {};
  auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
  return {static_cast<float>(BigEndian32(bytes + 16)), static_cast<float>(BigEndian32(bytes + 20))};
}

// The value of attribute `name` in the <svg …> start tag `tag`.
std::string SvgAttribute(const std::string& tag, const std::string& name) {
  for (size_t at = tag.find(name + "="); at != std::string::npos; at = tag.find(name + "=", at + 1)) {
    const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    const size_t quoteAt = at + name.size() + 1;
    if (!wordStart || quoteAt >= tag.size()) continue;
    const char quote = tag[quoteAt];
    const size_t end = tag.find(quote, quoteAt + 1);
    if (end == std::string::npos) return {};
    return tag.substr(quoteAt + 1, end - quoteAt - 1);
  }
  return {};
}

Vector2 SvgSize(const std::string& head) {
  const size_t open = head.find("<svg");
  if (open == std::string::npos) return {};
  const size_t close = head.find('>', open);
  const std::string tag = head.substr(open, close == std::string::npos ? std::string::npos : close - open);
  std::string box = SvgAttribute(tag, "viewBox");
  if (!box.empty()) {
    std::replace(box.begin(), box.end(), ',', ' ');
    float values[4];
    const char* p = box.c_str();
    for (float& v : values) {
      char* end = nullptr;
      v = std::strtof(p, &end);
      if (end == p) return {};
      p = end;
    }
    return {values[2], values[3]};
  }
  return {std::strtof(SvgAttribute(tag, "width").c_str(), nullptr), std::strtof(SvgAttribute(tag, "height").c_str(), nullptr)};
}

FileFacts Read(const SpriteAsset& sprite) {
  std::ifstream in(sprite.file, std::ios::binary);
  if (!in) {
    Log::Warning("Sprite file missing: '" + sprite.file + "' (" + sprite.name + "); the image draws nothing");
    return {};
  }
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  Vector2 size = PngSize(head);
  return {true, size.x > 0 ? size : SvgSize(head)};
}

const FileFacts& Facts(const SpriteAsset& sprite) {
  static std::unordered_map<std::string, FileFacts> cache;
  auto it = cache.find(sprite.file);
  if (it == cache.end()) it = cache.emplace(sprite.file, Read(sprite)).first;
  return it->second;
}

}  // namespace

bool SpriteFile::Exists(const SpriteAsset& sprite) { return Facts(sprite).exists; }
Vector2 SpriteFile::NaturalSize(const SpriteAsset& sprite) { return Facts(sprite).size; }

Rect FitAspect(const Rect& rect, Vector2 size) {
  if (size.x <= 0 || size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  const float scale = std::min(rect.width / size.x, rect.height / size.y);
  const float w = size.x * scale, h = size.y * scale;
  return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

}  // namespace engine
