// Runs a game in the browser: the services over the page's stored folder (/data, kept in the
// browser's IndexedDB) and the bundled assets (/assets), the canvas backend, and the frame loop
// on the browser's animation frames. The page reads the game's state through window.inlay.
#pragma once

#include <functional>
#include <string>

#include "engine/AppInfo.h"
#include "engine/Scene.h"

namespace engine::web {

struct WebGame {
  AppInfo app;  // the file names in the stored folder
  std::function<void(Scene&)> buildScene;
  // The prompt shown while a phone is held upright, in the selected language.
  std::function<std::string()> turnPrompt;
};

// Starts the game and returns; the browser runs its frames from then on.
void RunInBrowser(WebGame game);

}  // namespace engine::web
