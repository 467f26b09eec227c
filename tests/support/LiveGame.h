// The live-game fixture lives in support/game/ with the other fixtures that need the game layer;
// this name stays only until the soak test includes it from there.
#pragma once

#include "support/game/LiveGame.h"
