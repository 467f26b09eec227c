// An empty component the scene carries beside the game-flow object.
#pragma once

#include "engine/Component.h"

class GamePlay : public engine::Cloneable<GamePlay> {};
