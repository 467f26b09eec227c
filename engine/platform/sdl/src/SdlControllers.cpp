/*
 * Keeps one open handle per plugged-in controller, keyed by SDL's instance id, and turns button
 * events into the engine's. Translate is the entry: device events open or close a pad, and button
 * events update that pad's held list before they are passed on. That list lets a removal send the
 * releases that SDL will not.
 */
#include "SdlControllers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"

namespace engine::sdl {

SdlControllers::SdlControllers() {
  try {
    // If this throws, the optional stays empty and the object still works, with no pads.
    subsystem_.emplace(SDL_INIT_GAMECONTROLLER);
  } catch (const std::runtime_error& e) {
    Log::Warning(std::string("No game controllers: ") + e.what());
  }
  // Controllers plugged in before the start arrive as device events too, at the first poll.
}

SdlControllers::~SdlControllers() {
  // The handles go here because members, the subsystem among them, are destroyed only after this
  // body.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.controller);
}

void SdlControllers::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    Log::Warning(std::string("Cannot open a game controller: ") + SDL_GetError());
    return;
  }
  // The device index shifts as devices come and go; the instance id stays with this controller
  // until it is unplugged.
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  if (pads_.contains(id)) {
    SDL_GameControllerClose(controller);  // opened already; SDL counts the second open
    return;
  }
  pads_[id].controller = controller;
  const char* name = SDL_GameControllerName(controller);
  Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void SdlControllers::Close(SDL_JoystickID id, std::vector<InputEvent>& out) {
  const auto it = pads_.find(id);
  if (it == pads_.end()) return;
  // A controller pulled out with a button down never sends its release.
  for (std::string& button : it->second.held) out.push_back({.type = InputEvent::Type::PadUp, .text = std::move(button)});
  SDL_GameControllerClose(it->second.controller);
  pads_.erase(it);
  Log::Info("Game controller disconnected");
}

bool SdlControllers::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device this field is a device index, for a removed one an instance id.
      Open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(e.cdevice.which, out);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto it = pads_.find(e.cbutton.which);
      const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
      // Unknown pads and buttons the engine does not name produce nothing, yet count as handled,
      // so the result is still true.
      if (it == pads_.end() || !name || !IsPadButton(name)) return true;
      std::vector<std::string>& held = it->second.held;
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (down) held.emplace_back(name);
      else std::erase(held, name);
      out.push_back({.type = down ? InputEvent::Type::PadDown : InputEvent::Type::PadUp, .text = name});
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine::sdl
