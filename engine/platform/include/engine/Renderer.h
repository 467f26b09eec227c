// What a backend draws with. Coordinates are screen pixels with the origin at the lower left;
// the backend converts to its own.
#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine {

enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Middle, Bottom };

struct TextStyle {
  float fontSize = 32;  // pixels
  Color color{0.2f, 0.2f, 0.25f, 1};
  TextAlignX alignX = TextAlignX::Center;
  TextAlignY alignY = TextAlignY::Middle;
  bool wrap = false;
  bool bold = false;
  // fontconfig language tag of the text's language ("en", "zh-cn", "ja", …); empty: the
  // selected locale's.
  std::string language;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // The screen the next frame is drawn on, told before anything is asked of it.
  virtual void SetScreenSize(Vector2 screenSize) {}
  // A frame that draws every pixel anew.
  virtual void BeginFrame(Vector2 screenSize, Color clear) = 0;

  // A renderer whose target keeps what was drawn (an offscreen surface, a window drawn in
  // software) can redraw only what changed: PictureIntact says whether the target still holds
  // the last frame, pixel for pixel. Such a frame begins with BeginPartialFrame; each region
  // (whole screen pixels) is then cleared and later draws are clipped to it until the next.
  virtual bool KeepsPicture() const { return false; }
  virtual bool PictureIntact() const { return false; }
  virtual void BeginPartialFrame(Vector2 screenSize) {}
  virtual void BeginRegion(const Rect& region, Color clear) {}

  // Later draws are clipped to `clip` (nullptr: no clipping).
  virtual void SetClip(const Rect* clip) = 0;
  virtual void FillRect(const Rect& rect, Color color) = 0;
  // The picture turned clockwise by `quarterTurns` quarter turns (0 to 3) fills `rect`: a
  // sideways picture is rasterised at the rect's exchanged size and turned, never stretched
  // out of its proportions.
  virtual void DrawSprite(const SpriteAsset& sprite, const Rect& rect, Color tint, int quarterTurns) = 0;
  // Corners keep their size times `borderScale`; edges and centre stretch.
  virtual void DrawNineSlice(const SpriteAsset& sprite, const Rect& rect, float borderScale, Color tint) = 0;
  virtual void DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) = 0;
  // Size of the laid-out text; wrapping at `maxWidth` when the style wraps.
  virtual Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) = 0;
  virtual void EndFrame() = 0;

  // The part of `rect` that a draw there at full alpha covers so that nothing beneath shows,
  // when the renderer knows it without making the picture (while prefetching it may make it to
  // find out); empty when it does not. What lies wholly under it need not be drawn.
  virtual Rect OpaqueFillArea(const Rect& rect) { return {}; }
  virtual Rect OpaqueSpriteArea(const SpriteAsset& sprite, const Rect& rect, Color tint, int quarterTurns) { return {}; }
  virtual Rect OpaqueNineSliceArea(const SpriteAsset& sprite, const Rect& rect, float borderScale, Color tint) { return {}; }
  // A pass before a frame that draws nothing: what the draws would need and is not made yet
  // (pictures rasterised, texts rendered) is made meanwhile, much of it side by side, so that
  // a new screen is not made one picture after another.
  virtual void BeginPrefetch() {}
  virtual void EndPrefetch() {}
  // Offscreen renderers can write what they drew.
  virtual bool SavePng(const std::string& path) { return false; }
};

}  // namespace engine
