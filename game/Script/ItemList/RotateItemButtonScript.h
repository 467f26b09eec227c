// The callback an item button runs at every rotation, before the block turns.
#pragma once

#include <functional>

using RotateItemButtonScript = std::function<void()>;
