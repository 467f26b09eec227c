// Sprites the screens load by path. A missing one is logged, and the caller keeps the picture
// it had rather than drawing a blank rectangle.
#pragma once

#include <string_view>

#include "engine/Resources.h"

namespace engine {
class Image;
}

// Gives `image` the sprite at `path`; logs and leaves the image as it was when there is none.
void SetSpriteOrLog(engine::Image& image, std::string_view path);
