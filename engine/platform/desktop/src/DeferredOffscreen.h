// A headless run's platform and collation that ask the backend for the real ones only when first
// used: a run that never draws, measures a text or sorts names loads no drawing library.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Collator.h"
#include "engine/Renderer.h"
#include "engine/sdl/DesktopBackend.h"

namespace engine::sdl {

// Forwards every call to the renderer `target` hands out, which it asks for at the first call.
class DeferredRenderer final : public Renderer {
 public:
  explicit DeferredRenderer(std::function<Renderer&()> target) : target_(std::move(target)) {}

  void SetScreenSize(Vector2 screenSize) override { target_().SetScreenSize(screenSize); }
  void BeginFrame(Vector2 screenSize, Color clear) override { target_().BeginFrame(screenSize, clear); }
  bool KeepsPicture() const override { return target_().KeepsPicture(); }
  bool PictureIntact() const override { return target_().PictureIntact(); }
  void BeginPartialFrame(Vector2 screenSize) override { target_().BeginPartialFrame(screenSize); }
  void BeginRegion(const Rect& region, Color clear) override { target_().BeginRegion(region, clear); }
  void SetClip(const Rect* clip) override { target_().SetClip(clip); }
  void FillRect(const Rect& rect, Color color) override { target_().FillRect(rect, color); }
  void DrawSprite(const SpriteAsset& sprite, const Rect& rect, Color tint, int quarterTurns) override {
    target_().DrawSprite(sprite, rect, tint, quarterTurns);
  }
  void DrawNineSlice(const SpriteAsset& sprite, const Rect& rect, float borderScale, Color tint) override {
    target_().DrawNineSlice(sprite, rect, borderScale, tint);
  }
  void DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) override { target_().DrawText(utf8, rect, style); }
  Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) override {
    return target_().MeasureText(utf8, style, maxWidth);
  }
  void EndFrame() override { target_().EndFrame(); }
  Rect OpaqueFillArea(const Rect& rect) override { return target_().OpaqueFillArea(rect); }
  Rect OpaqueSpriteArea(const SpriteAsset& sprite, const Rect& rect, Color tint, int quarterTurns) override {
    return target_().OpaqueSpriteArea(sprite, rect, tint, quarterTurns);
  }
  Rect OpaqueNineSliceArea(const SpriteAsset& sprite, const Rect& rect, float borderScale, Color tint) override {
    return target_().OpaqueNineSliceArea(sprite, rect, borderScale, tint);
  }
  void BeginPrefetch() override { target_().BeginPrefetch(); }
  void EndPrefetch() override { target_().EndPrefetch(); }
  bool SavePng(const std::string& path) override { return target_().SavePng(path); }

 private:
  std::function<Renderer&()> target_;
};

// An offscreen platform that `make` makes when its renderer is first used. Until then it is a
// screen of the given size with no input.
class DeferredOffscreenPlatform final : public EventPlatform {
 public:
  using Make = std::function<std::unique_ptr<EventPlatform>()>;
  DeferredOffscreenPlatform(Vector2 screenSize, Make make);

  void PollEvents(std::vector<InputEvent>& events) override;
  Vector2 ScreenSize() const override;
  Renderer* renderer() override { return &renderer_; }
  std::vector<std::string> PreferredLanguages() const override;

 private:
  EventPlatform& Offscreen();

  Vector2 screenSize_;
  Make make_;
  std::unique_ptr<EventPlatform> offscreen_;
  DeferredRenderer renderer_;
};

// The backend's collation, made at the first comparison.
class DeferredCollator final : public Collator {
 public:
  explicit DeferredCollator(DesktopBackendSource backend) : backend_(std::move(backend)) {}
  int Compare(std::string_view locale, std::string_view a, std::string_view b) const override;

 private:
  DesktopBackendSource backend_;
  mutable std::unique_ptr<Collator> collator_;
};

}  // namespace engine::sdl
