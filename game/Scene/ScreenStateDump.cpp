/*
 * Registers a callback that reports the canvas layout and the platform's quit and full-screen
 * abilities, read afresh at each dump.
 */
#include "Scene/ScreenStateDump.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/StateDump.h"
#include "engine/Ui/Canvas.h"

void RegisterScreenStateDump(engine::Canvas& canvas) {
  // The callback outlives this call, so it holds a Ref it can test, not the reference.
  engine::StateDump::Register("screen", [target = engine::Ref<engine::Canvas>(&canvas)]() -> nlohmann::json {
    if (!target) return nullptr;
    const engine::Platform& platform = engine::Engine::Current()->platform();
    return {{"layout", target->compact() ? "compact" : "regular"},
            {"quitButton", platform.CanQuit() ? "shown" : "hidden: a browser page cannot close its tab"},
            {"fullScreenSwitch", platform.CanFullscreen() ? "shown" : "hidden: this browser keeps pages out of full screen"}};
  });
}
