/*
 * Measures and draws text out of one cache of layouts. Measure and Draw both go through Find, so a
 * text measured and then drawn with the same style and wrap width is laid out once. The texture is
 * made by the first Draw that needs it and stays in the entry until the colour, or the alignment
 * of several lines, changes. Rects come in with y counted upwards and are flipped to SDL's
 * downward rows in Draw. The caller's epoch is handed on to the cache and the fonts, and Trim
 * applies the size limits.
 */
#include "TextDrawer.h"

#include <algorithm>
#include <cmath>

#include "ScreenSpace.h"
#include "engine/Localization.h"
#include "engine/Log.h"

namespace engine::sdl {
namespace {

constexpr size_t kMaxEntries = 2048;
// 24 MiB, in the unit of the costs that Draw sets: width × height × 4 bytes.
constexpr size_t kMaxTextureBytes = 24u << 20;
constexpr std::string_view kDefaultLanguage = "en";

// The style's own language, else the selected locale's.
std::string_view LanguageOf(const TextStyle& style) {
  // The view points into the style or the locale, so it must not be kept; Find copies it into the
  // key it inserts.
  if (!style.language.empty()) return style.language;
  const Locale* locale = LocalizationSettings::SelectedLocale();
  return locale && !locale->fontLanguage.empty() ? std::string_view(locale->fontLanguage) : kDefaultLanguage;
}

// 15.6 becomes 16 and 0.2 becomes 1, so sizes that round alike share one cache entry.
int PixelSize(float fontSize) { return std::max(1, static_cast<int>(std::lround(fontSize))); }

float LineWidth(TTF_Font* font, std::string_view line) {
  if (line.empty()) return 0;
  // A view need not end in a zero, which SDL_ttf's text functions require.
  const std::string text(line);
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? static_cast<float>(w) : 0.0f;
}

SurfacePtr RenderLine(TTF_Font* font, std::string_view line, SDL_Color color) {
  const std::string text(line);
  return SurfacePtr(TTF_RenderUTF8_Blended(font, text.c_str(), color));
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

size_t TextDrawer::KeyHash::operator()(const KeyView& k) const {
  size_t h = std::hash<std::string_view>{}(k.text);
  h = h * 1099511628211u ^ std::hash<std::string_view>{}(k.language);
  h = h * 1099511628211u ^ static_cast<size_t>(k.size);
  h = h * 1099511628211u ^ static_cast<size_t>(k.wrapWidth);
  // The lowest bit holds `bold`, so the regular and bold forms of the same text never hash alike.
  return h * 2 + k.bold;
}

TextDrawer::Cache::Entry& TextDrawer::Find(std::string_view text, const TextStyle& style, int wrapWidth,
                                           uint64_t epoch) {
  const std::string_view language = LanguageOf(style);
  const int size = PixelSize(style.fontSize);
  // The lookup works on views, so a hit copies no strings; owned ones are built only for the
  // insert.
  if (auto* hit = cache_.Find({text, language, size, wrapWidth, style.bold}, epoch)) return *hit;
  Layout layout = MakeLayout(text, language, size, wrapWidth, style.bold, epoch);
  // The cost is 0 while there is no texture; Draw sets the real one after rendering.
  return cache_.Insert({std::string(text), std::string(language), size, wrapWidth, style.bold}, std::move(layout), 0,
                       epoch);
}

TextDrawer::Layout TextDrawer::MakeLayout(std::string_view text, std::string_view language, int size, int wrapWidth,
                                          bool bold, uint64_t epoch) {
  ++stats_.textLayouts;
  Layout layout;
  layout.face = fonts_.FaceCovering(text, language, bold);
  TTF_Font* font = layout.face ? fonts_.Measuring(*layout.face, size, language, epoch) : nullptr;
  // The failure is cached as well: a null face and a zero size make Measure return zero and Draw
  // return early, with no new font search while the entry lives.
  if (!font) {
    layout.face = nullptr;
    return layout;
  }
  layout.lines = app::BreakLines(text, static_cast<float>(wrapWidth),
                            [font](std::string_view line) { return LineWidth(font, line); });
  layout.lineSkip = TTF_FontLineSkip(font);
  float width = 0;
  for (const app::TextLine& line : layout.lines) width = std::max(width, line.width);
  // The last line takes the font's height and the others the line skip: three lines with height 20
  // and skip 24 make 20 + 2 × 24 = 68.
  const float height = static_cast<float>(TTF_FontHeight(font) + (static_cast<int>(layout.lines.size()) - 1) * layout.lineSkip);
  layout.size = {std::ceil(width), height};
  return layout;
}

Vector2 TextDrawer::Measure(std::string_view text, const TextStyle& style, float maxWidth, uint64_t epoch) {
  if (text.empty()) return {};
  // At least 1, because 0 means no wrapping. Draw rounds the same way, so a rect as wide as
  // `maxWidth` finds the entry made here.
  const int wrapWidth = style.wrap ? std::max(1, static_cast<int>(std::lround(maxWidth))) : 0;
  return Find(text, style, wrapWidth, epoch).value.size;
}

void TextDrawer::Draw(std::string_view text, const Rect& rect, const TextStyle& style, float screenHeight,
                      uint64_t epoch, bool onScreen) {
  if (text.empty() || style.color.a <= 0) return;
  const int wrapWidth = style.wrap ? std::max(1, static_cast<int>(std::lround(rect.width))) : 0;
  Cache::Entry& entry = Find(text, style, wrapWidth, epoch);
  Layout& layout = entry.value;
  // `renderFailed` stays set as long as the entry lives, so a text that cannot be rendered is
  // tried and logged once, not at each frame.
  if (!layout.face || layout.renderFailed || layout.size.x <= 0) return;
  const SDL_Color color{ToByte(style.color.r), ToByte(style.color.g), ToByte(style.color.b), 255};
  // The alignment of a single line does not change its texture, only where it is placed, so it
  // forces no new rendering.
  if (!layout.texture || !SameColor(layout.textureColor, color) ||
      (layout.textureAlign != style.alignX && layout.lines.size() > 1)) {
    layout.texture = Render(entry.key, layout, style.alignX, color, epoch);
    layout.textureAlign = style.alignX;
    layout.textureColor = color;
    if (!layout.texture) {
      layout.renderFailed = true;
      Log::Warning("Cannot draw the text \"" + entry.key.text + "\": " + SDL_GetError());
      return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(layout.texture.get(), nullptr, nullptr, &w, &h);
    // A texture of 200 × 30 costs 24,000 bytes. The cast comes first so that the product is
    // computed in size_t.
    cache_.SetCost(entry, static_cast<size_t>(w) * h * 4);
  }

  if (!onScreen) return;
  int w = 0, h = 0;
  SDL_QueryTexture(layout.texture.get(), nullptr, nullptr, &w, &h);
  const float tw = static_cast<float>(w), th = static_cast<float>(h);
  // Left and Bottom need no case: `rect.x` and `rect.y` are already the left and lower edges. In
  // the flip below, a text 20 high at y 100 on a screen 600 high gets its top row at 480.
  float x = rect.x;
  if (style.alignX == TextAlignX::Center) x += (rect.width - tw) / 2;
  if (style.alignX == TextAlignX::Right) x = rect.xMax() - tw;
  float y = rect.y;
  if (style.alignY == TextAlignY::Middle) y += (rect.height - th) / 2;
  if (style.alignY == TextAlignY::Top) y = rect.yMax() - th;
  // Whole pixels keep the glyphs sharp.
  const SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(screenHeight - y - th)), w, h};
  // The alpha stays on the texture after a draw, so it is set again before each copy.
  SDL_SetTextureAlphaMod(layout.texture.get(), ToByte(style.color.a));
  SDL_RenderCopy(target_, layout.texture.get(), nullptr, &target);
}

TexturePtr TextDrawer::Render(const Key& key, const Layout& layout, TextAlignX align, SDL_Color color, uint64_t epoch) {
  ++stats_.textRenders;
  TTF_Font* font = fonts_.Open(*layout.face, key.size, key.language, epoch);
  if (!font) return nullptr;
  const std::string_view text = key.text;

  std::vector<SurfacePtr> lines;
  int width = 0;
  for (const app::TextLine& line : layout.lines) {
    // An empty line still gets a null entry: the index decides how far down a line is placed.
    lines.push_back(line.end > line.begin ? RenderLine(font, text.substr(line.begin, line.end - line.begin), color) : nullptr);
    if (lines.back()) width = std::max(width, lines.back()->w);
  }
  // Nothing visible to show; Draw treats the null texture as a failed rendering.
  if (width == 0) return nullptr;

  SurfacePtr block;
  // A single line becomes the texture as it is. Several are composed into a block as wide as the
  // widest rendered line.
  if (lines.size() == 1) {
    block = std::move(lines.front());
  } else {
    const int height = static_cast<int>(layout.size.y);
    block.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return nullptr;
    // The text's colour, transparent, underneath: blending the glyphs onto it leaves no fringe.
    SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, color.r, color.g, color.b, 0));
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!lines[i]) continue;
      const int free = width - lines[i]->w;
      SDL_Rect at{align == TextAlignX::Left ? 0 : align == TextAlignX::Center ? free / 2 : free,
                  static_cast<int>(i) * layout.lineSkip, lines[i]->w, lines[i]->h};
      SDL_SetSurfaceBlendMode(lines[i].get(), SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(lines[i].get(), nullptr, block.get(), &at);
    }
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(target_, block.get()));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

void TextDrawer::Trim(uint64_t epoch) {
  // The limits are passed only here, so the cache may grow past them between two calls.
  cache_.Trim(kMaxEntries, kMaxTextureBytes, epoch);
  fonts_.Trim(epoch);
}

}  // namespace engine::sdl
