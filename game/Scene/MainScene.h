// The main scene and every template of the game, built in code.
#pragma once

#include "engine/Scene.h"

struct GameOptions {
  bool designer = false;  // show the level designer's tools
};

// Registers the screen, slot, block and item button templates with the resource loader.
void RegisterGameTemplates();
// Creates every object of the main scene.
void BuildMainScene(engine::Scene& scene, const GameOptions& options);
