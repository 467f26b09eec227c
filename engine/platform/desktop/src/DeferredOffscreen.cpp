/*
 * Puts off making the offscreen platform and the collator until a renderer call or a comparison
 * needs them, then keeps each for later calls.
 */
#include "DeferredOffscreen.h"

#include "engine/sdl/SystemLanguages.h"

namespace engine::sdl {

DeferredOffscreenPlatform::DeferredOffscreenPlatform(Vector2 screenSize, Make make)
    : screenSize_(screenSize), make_(std::move(make)), renderer_([this]() -> Renderer& { return *Offscreen().renderer(); }) {}

EventPlatform& DeferredOffscreenPlatform::Offscreen() {
  if (!offscreen_) offscreen_ = make_();
  return *offscreen_;
}

void DeferredOffscreenPlatform::PollEvents(std::vector<InputEvent>& events) {
  // Polling must not create the platform, or the first frame would load the backend even when
  // nothing is drawn.
  if (offscreen_) offscreen_->PollEvents(events);
}

Vector2 DeferredOffscreenPlatform::ScreenSize() const {
  return offscreen_ ? offscreen_->ScreenSize() : screenSize_;
}

std::vector<std::string> DeferredOffscreenPlatform::PreferredLanguages() const { return SystemPreferredLanguages(); }

int DeferredCollator::Compare(std::string_view locale, std::string_view a, std::string_view b) const {
  // Compare is const, so the collator it keeps is a mutable member.
  if (!collator_) collator_ = backend_().MakeCollator();
  return collator_->Compare(locale, a, b);
}

}  // namespace engine::sdl
