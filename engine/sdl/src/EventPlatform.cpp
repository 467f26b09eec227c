/*
 * Applies polled events to the frame in order and turns SDL's locale list into language tags.
 */
#include "engine/sdl/EventPlatform.h"

#include <SDL.h>

namespace engine::sdl {

void EventPlatform::PollInput(InputFrame& frame) {
  // The buffer outlives the call; uncleared, old events would apply again.
  events_.clear();
  PollEvents(events_);
  for (const InputEvent& e : events_) frame.Apply(e);
}

std::vector<std::string> EventPlatform::PreferredLanguages() const {
  std::vector<std::string> languages;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return languages;
  for (const SDL_Locale* l = locales; l->language; ++l) {
    // The country may be null: "en" with "US" gives "en-US".
    languages.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
  }
  SDL_free(locales);
  return languages;
}

}  // namespace engine::sdl
