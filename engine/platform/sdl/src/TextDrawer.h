// Text for SdlRenderer: lays texts out into lines, rasterises them once into textures and
// keeps both in one bounded cache keyed by (text, size, bold, language, wrap width). The
// colour is rendered into the texture (a software renderer copies much faster than it
// modulates); its alpha is applied at each draw, so fades render nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "FontLibrary.h"
#include "LruCache.h"
#include "SdlHandles.h"
#include "engine/Renderer.h"
#include "engine/app/LineBreaker.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

class TextDrawer {
 public:
  TextDrawer(SDL_Renderer* target, RendererStats& stats) : target_(target), stats_(stats) {}

  Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth, uint64_t epoch);
  // Without `onScreen` the text is only made ready (laid out, rendered into its texture).
  void Draw(std::string_view text, const Rect& rect, const TextStyle& style, float screenHeight, uint64_t epoch,
            bool onScreen = true);
  void Trim(uint64_t epoch);

 private:
  struct KeyView {
    std::string_view text;
    std::string_view language;
    int size;
    int wrapWidth;  // 0: no wrapping
    bool bold;
    bool operator==(const KeyView&) const = default;
  };
  struct Key {
    std::string text;
    std::string language;
    int size;
    int wrapWidth;
    bool bold;
    KeyView view() const { return {text, language, size, wrapWidth, bold}; }
  };
  struct KeyHash {
    size_t operator()(const KeyView& k) const;
  };
  struct Layout {
    const FontFace* face = nullptr;  // nullptr: no font, nothing to draw
    std::vector<app::TextLine> lines;
    Vector2 size;
    int lineSkip = 0;
    TexturePtr texture;
    TextAlignX textureAlign = TextAlignX::Left;
    SDL_Color textureColor{0, 0, 0, 0};  // the colour rendered in
    bool renderFailed = false;
  };
  using Cache = LruCache<Key, KeyView, KeyHash, Layout>;

  Cache::Entry& Find(std::string_view text, const TextStyle& style, int wrapWidth, uint64_t epoch);
  Layout MakeLayout(std::string_view text, std::string_view language, int size, int wrapWidth, bool bold,
                    uint64_t epoch);
  // Rasterises the laid-out lines in `color`, aligned within the block as `align` says.
  TexturePtr Render(const Key& key, const Layout& layout, TextAlignX align, SDL_Color color, uint64_t epoch);

  SDL_Renderer* target_;
  RendererStats& stats_;
  FontLibrary fonts_;
  Cache cache_;
};

}  // namespace engine::sdl
