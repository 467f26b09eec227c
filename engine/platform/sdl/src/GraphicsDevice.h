// Whether OpenGL here would draw with a graphics device. Without one (a virtual display, a
// machine with no GPU) OpenGL itself draws on the processor; SDL's own software renderer then
// opens several times faster, holds a fraction of the memory and redraws only what changed.
#pragma once

namespace engine::sdl {

bool HasGraphicsDevice();

}  // namespace engine::sdl
