/*
 * Finds the size a picture declares from the first part of its text or bytes, without decoding it.
 * DeclaredPictureSize tries the PNG header first and otherwise looks for an <svg> start tag.
 */
#include "engine/PictureSize.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

uint32_t BigEndian32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

Vector2 PngSize(std::string_view head) {
  static constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
  // The signature takes 8 bytes and the length and type of the first chunk 8 more, so width starts
  // at 16 and height at 20, which makes 24 bytes the least needed.
  if (head.size() < 24 || head.compare(0, 8, kSignature, 8) != 0) return {};
  auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
  return {static_cast<float>(BigEndian32(bytes + 16)), static_cast<float>(BigEndian32(bytes + 20))};
}

// The value of attribute `name` in the <svg …> start tag `tag`.
std::string SvgAttribute(std::string_view tag, const std::string& name) {
  for (size_t at = tag.find(name + "="); at != std::string::npos; at = tag.find(name + "=", at + 1)) {
    // Requires a blank before the name, so a search for "width" passes over "stroke-width".
    const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    const size_t quoteAt = at + name.size() + 1;
    if (!wordStart || quoteAt >= tag.size()) continue;
    const char quote = tag[quoteAt];
    const size_t end = tag.find(quote, quoteAt + 1);
    if (end == std::string::npos) return {};
    return std::string(tag.substr(quoteAt + 1, end - quoteAt - 1));
  }
  return {};
}

Vector2 SvgSize(std::string_view head) {
  const size_t open = head.find("<svg");
  if (open == std::string::npos) return {};
  const size_t close = head.find('>', open);
  // If `head` ends before the tag does, the part that is there is searched.
  const std::string_view tag = head.substr(open, close == std::string::npos ? std::string::npos : close - open);
  std::string box = SvgAttribute(tag, "viewBox");
  if (!box.empty()) {
    // strtof skips blanks but not commas; "0,0,24,12" becomes four numbers, of which the last two
    // give 24 by 12.
    std::replace(box.begin(), box.end(), ',', ' ');
    float values[4];
    const char* p = box.c_str();
    for (float& v : values) {
      char* end = nullptr;
      v = std::strtof(p, &end);
      // A viewBox with fewer than four numbers ends the search; width and height are not tried.
      if (end == p) return {};
      p = end;
    }
    return {values[2], values[3]};
  }
  // strtof stops at a unit, so "24px" gives 24, and a missing attribute gives 0.
  return {std::strtof(SvgAttribute(tag, "width").c_str(), nullptr), std::strtof(SvgAttribute(tag, "height").c_str(), nullptr)};
}

}  // namespace

Vector2 DeclaredPictureSize(std::string_view head) {
  const Vector2 png = PngSize(head);
  return png.x > 0 ? png : SvgSize(head);
}

}  // namespace engine
