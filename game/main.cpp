// Inlay's entry point: the engine's runner reads the command line and runs the main scene.
#include "Scene/MainScene.h"
#include "engine/sdl/AppRunner.h"

int main(int argc, char** argv) {
  engine::sdl::GameDescription game{
      .flags = {{"--designer", "show the level designer's tools"}},
      .buildScene =
          [](engine::Scene& scene, const engine::sdl::GameFlags& flags) {
            RegisterGameTemplates();
            BuildMainScene(scene, GameOptions{.designer = flags.contains("--designer")});
          },
  };
  return engine::sdl::RunApplication(argc, argv, game);
}
