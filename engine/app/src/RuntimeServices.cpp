#include "engine/app/RuntimeServices.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/MainLoopQueue.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StateDump.h"

namespace engine::app {

RuntimeServices::RuntimeServices(const std::string& dataFolder, const std::string& bundledAssets, const AppInfo& app) {
  namespace fs = std::filesystem;
  Application::ClearQuit();
  Application::SetPersistentDataPath(dataFolder);
  if (!Application::CreateDirectories(dataFolder)) Log::Warning("Cannot create the data folder " + dataFolder);
  const std::string logFile = (fs::path(dataFolder) / app.logFile).string();
  if (std::string error; !Log::SetFile(logFile, &error)) Log::Warning(error + "; logging to standard error only");
  PlayerPrefs::Open(dataFolder, app.preferencesFile);
  Resources::SetRoots((fs::path(dataFolder) / "Resources").string(), bundledAssets);
  Application::SetPlatformFromEnvironment(app.EnvironmentVariable("PLATFORM"));
  LocalizationSettings::InitializationOperation();
}

RuntimeServices::~RuntimeServices() {
  StateDump::Clear();  // writers read the scene, which is gone
  Music::SetBackend(std::make_unique<SilentMusic>());
  Effects::SetBackend(std::make_unique<SilentEffects>());
  LocalizationSettings::Reset();
  MainLoopQueue::Drain();  // a completion posted for this run, made harmless by the reset
  Resources::ClearCache();
  Resources::SetRoots("", "");
  Log::SetFile("");
}

}  // namespace engine::app
