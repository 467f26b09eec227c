#include "Script/GamePlay.h"

// The component has no behaviour of its own: the scene carries it beside the game-flow object.
