/*
 * Converts SDL's locale list into language tags, such as "pt" with "BR" into "pt-BR"; empty when
 * SDL reports none.
 */
#include "PreferredLanguages.h"

#include <SDL.h>

namespace engine::sdl {

std::vector<std::string> SystemPreferredLanguages() {
  std::vector<std::string> languages;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return languages;
  // The list ends at an entry with a null language, and one SDL_free releases all of it.
  for (const SDL_Locale* l = locales; l->language; ++l) {
    languages.push_back(l->country ? std::string(l->language) + "-" + l->country : std::string(l->language));
  }
  SDL_free(locales);
  return languages;
}

}  // namespace engine::sdl
