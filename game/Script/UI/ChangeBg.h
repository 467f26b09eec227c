// What a gallery cell calls with its background index when it is chosen.
#pragma once

#include <cstdint>
#include <functional>

using ChangeBg = std::function<void(int32_t nID)>;
