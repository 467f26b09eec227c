// The game controllers plugged in, opened as they arrive and closed as they go, and their
// buttons as the engine's controller events ("a", "dpup", …). Without SDL's controller support
// the game plays on without controllers, after one warning.
#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "SdlSubsystem.h"
#include "engine/Input.h"

namespace engine::sdl {

class SdlControllers {
 public:
  SdlControllers();
  ~SdlControllers();
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;

  // Handles a controller event, appending the engine's events for it; false for any other.
  bool Translate(const SDL_Event& e, std::vector<InputEvent>& out);

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    std::vector<std::string> held;  // released for it when it goes
  };

  void Open(int deviceIndex);
  void Close(SDL_JoystickID id, std::vector<InputEvent>& out);

  std::optional<SdlSubsystem> subsystem_;
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace engine::sdl
