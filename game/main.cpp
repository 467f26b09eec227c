// Inlay's entry point: on the desktop the engine's runner reads the command line and runs the
// main scene; in the browser the page runs it, always as a player's game.
#include "InlayApp.h"
#include "Scene/MainScene.h"
#include "Script/UI/NewTable.h"

#ifdef __EMSCRIPTEN__
#include "engine/web/WebRunner.h"
#else
#include "engine/sdl/AppRunner.h"
#endif

namespace {

void BuildScene(engine::Scene& scene, bool designer) {
  RegisterGameTemplates();
  BuildMainScene(scene, GameOptions{.designer = designer});
}

}  // namespace

#ifdef __EMSCRIPTEN__
int main() {
  engine::web::RunInBrowser({
      .app = InlayApp(),
      .buildScene = [](engine::Scene& scene) { BuildScene(scene, false); },
      .turnPrompt = [] { return NewTableText("Turn your phone"); },
  });
  return 0;
}
#else
int main(int argc, char** argv) {
  engine::sdl::GameDescription game{
      .app = InlayApp(),
      .flags = {{"--designer", "show the level designer's tools"}},
      .buildScene = [](engine::Scene& scene,
                       const engine::sdl::GameFlags& flags) { BuildScene(scene, flags.contains("--designer")); },
  };
  return engine::sdl::RunApplication(argc, argv, game, engine::sdl::LoadedDesktopBackend);
}
#endif
