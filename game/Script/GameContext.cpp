/*
 * Looks the state up on every call and keeps no copy.
 */
#include "Script/GameContext.h"

#include "engine/Context.h"

GameContext& CurrentGame() { return engine::Context::Current().Get<GameContext>(); }
