// The desktop's languages, most preferred first, from the session's locale settings: LANG, then
// the fallbacks of LANGUAGE, each as "language" or "language-COUNTRY" (the encoding and
// modifier dropped, the C locale left out). Read as SDL reads them, without loading SDL.
#pragma once

#include <string>
#include <vector>

namespace engine::sdl {

std::vector<std::string> SystemPreferredLanguages();

}  // namespace engine::sdl
