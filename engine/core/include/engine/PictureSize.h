// The size a picture file declares in its first bytes: a PNG's header, an SVG's viewBox (or its
// width and height), so that the size is known without decoding the picture.
#pragma once

#include <string_view>

#include "engine/Math.h"

namespace engine {

// Zero when the bytes say nothing of a size.
Vector2 DeclaredPictureSize(std::string_view head);

}  // namespace engine
