// The colour of each quality, shared by the item buttons and the quality filter button.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/Math.h"

// Grey, white, light blue and yellow for qualities 0 to 3; none for any other value.
std::optional<engine::Color> QualityTint(int32_t qualityInt);
