// A fresh data folder for a game benchmark, starting at a chosen level, with the bundled assets
// and string tables; everything the game left behind is reset and removed at the end.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "InlayApp.h"
#include "engine/Application.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StateDump.h"
#include "engine/Tween.h"

namespace bench {

class GameData {
 public:
  explicit GameData(int32_t level) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "inlay-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a data folder");
    folder_ = pattern;
    engine::Log::SetConsole(false);
    engine::Application::SetPersistentDataPath(folder_);
    engine::PlayerPrefs::Reset();
    engine::PlayerPrefs::Open(folder_, InlayApp().preferencesFile);
    engine::PlayerPrefs::SetInt("CurrentLevel", level);
    engine::Resources::SetRoots((fs::path(folder_) / "Resources").string(), INLAY_ASSETS_DIR);
    engine::LocalizationSettings::SetFolder(std::string(INLAY_ASSETS_DIR) + "/Localization");
    if (!engine::LocalizationSettings::LoadNow()) throw std::runtime_error("the string tables do not load");
  }
  ~GameData() {
    engine::Tween::Clear();
    engine::StateDump::Clear();
    engine::Resources::ClearCache();
    engine::Resources::ClearRegistry();
    engine::LocalizationSettings::Reset();
    engine::PlayerPrefs::Reset();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

 private:
  std::string folder_;
};

}  // namespace bench
