// The desktop's languages, from SDL (the locale settings of the session), most preferred first.
#pragma once

#include <string>
#include <vector>

namespace engine::sdl {

std::vector<std::string> SystemPreferredLanguages();

}  // namespace engine::sdl
