#include "support/game/LiveGame.h"

#include <stdexcept>
#include <string>

#include "Scene/MainScene.h"
#include "Script/GameManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StateDump.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/Ui/Ui.h"

namespace testsupport {

namespace {

// Enough frames for a gesture's moves to cross the drag threshold and the sectors on the way.
constexpr int kDragSteps = 6;

void ForgetSharedState() {
  engine::Tween::Clear();
  engine::StateDump::Clear();
  engine::Resources::ClearCache();
  engine::Resources::ClearRegistry();
  engine::LocalizationSettings::Reset();
  engine::PlayerPrefs::Reset();
  engine::Time::Reset();
}

}  // namespace

LiveGame::LiveGame(engine::Vector2 screenSize, std::string_view prefsJson) {
  ForgetSharedState();
  if (!prefsJson.empty()) dataDir_.Write("prefs.json", prefsJson);
  engine::Application::SetPersistentDataPath(dataDir_.path());
  engine::PlayerPrefs::Open(dataDir_.path());
  engine::Resources::SetRoots(dataDir_.File("Resources"), INLAY_ASSETS_DIR);
  engine::LocalizationSettings::SetFolder(std::string(INLAY_ASSETS_DIR) + "/Localization");
  if (!engine::LocalizationSettings::LoadNow()) throw std::runtime_error("the string tables do not load");

  runtime_ = std::make_unique<engine::HeadlessRuntime>(screenSize);
  engine::Ui::Install(runtime_->engine());
  RegisterGameTemplates();
  runtime_->Load([](engine::Scene& scene) { BuildMainScene(scene, GameOptions{}); });
  runtime_->Step();  // the start phase
}

LiveGame::~LiveGame() {
  runtime_.reset();
  ForgetSharedState();
}

GameManager& LiveGame::game() {
  if (!GameManager::ins) throw std::logic_error("the scene has no game manager");
  return *GameManager::ins;
}

engine::Vector2 LiveGame::CentreOf(const engine::GameObject& target) {
  return target.transform().worldRect().center();
}

void LiveGame::Click(const engine::GameObject& target) { runtime_->Click(CentreOf(target)); }

void LiveGame::Drag(const engine::GameObject& from, engine::Vector2 to) {
  runtime_->Drag(CentreOf(from), to, kDragSteps);
}

}  // namespace testsupport
