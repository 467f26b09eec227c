// The SDL backend linked into the program, for those that link it rather than load it (the
// tests, the benchmarks); the module hands out the same.
#pragma once

#include "engine/sdl/DesktopBackend.h"

namespace engine::sdl {

DesktopBackend& LinkedDesktopBackend();

}  // namespace engine::sdl
