/*
 * Starts the full main scene on a headless runtime and turns gestures on objects into pointer or
 * touch input at their centres. The constructor prepares data folder and services, describes the
 * device, then loads the scene and runs its start phase. Each gesture works out its target's
 * centre when called, so it follows an object that has moved.
 */
#include "support/game/LiveGame.h"

#include <stdexcept>

#include "Script/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Ui/Ui.h"

namespace testsupport {

namespace {

// Enough frames for a gesture's moves to cross the drag threshold and the sectors on the way.
constexpr int kDragSteps = 6;

}  // namespace

// Members are built in declaration order, so services_ resets the shared state before runtime_
// exists, and runtime_ is destroyed before services_ resets it again.
LiveGame::LiveGame(engine::Vector2 screenSize, std::string_view prefsJson, GameOptions options,
                   std::vector<std::string> systemLanguages, LiveDevice device)
    : services_(dataDir_, prefsJson), runtime_(std::make_unique<engine::HeadlessRuntime>(screenSize)) {
  // The device is described before the scene is built, so start-up code already sees these
  // answers.
  runtime_->platform().SetPixelDensity(device.pixelDensity);
  runtime_->platform().SetCanQuit(device.canQuit);
  runtime_->platform().SetCanFullscreen(device.canFullscreen);
  runtime_->platform().SetPreferredLanguages(std::move(systemLanguages));
  engine::Ui::Install(runtime_->engine());
  RegisterGameTemplates();
  runtime_->Load([&options](engine::Scene& scene) { BuildMainScene(scene, options); });
  runtime_->Step();  // the start phase
}

GameManager& LiveGame::game() {
  if (!GameManager::ins()) throw std::logic_error("the scene has no game manager");
  return *GameManager::ins();
}

engine::Vector2 LiveGame::CentreOf(const engine::GameObject& target) {
  return target.transform().worldRect().center();
}

void LiveGame::Click(const engine::GameObject& target) { runtime_->Click(CentreOf(target)); }

void LiveGame::Drag(const engine::GameObject& from, engine::Vector2 to) {
  runtime_->Drag(CentreOf(from), to, kDragSteps);
}

void LiveGame::Tap(const engine::GameObject& target) { runtime_->Tap(CentreOf(target)); }

void LiveGame::TouchDrag(const engine::GameObject& from, engine::Vector2 to) {
  runtime_->TouchDrag(CentreOf(from), to, kDragSteps);
}

}  // namespace testsupport
