// A fresh data folder for a game benchmark, starting at a chosen level, with the bundled assets
// and string tables, in an engine context of its own: everything the game leaves behind goes
// with the context, and the folder is removed at the end. Made before the benchmark's engine,
// which runs in the context current when it is made.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "InlayApp.h"
#include "engine/Application.h"
#include "engine/Context.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"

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
    engine::PlayerPrefs::Open(folder_, InlayApp().preferencesFile);
    engine::PlayerPrefs::SetInt("CurrentLevel", level);
    engine::Resources::SetRoots((fs::path(folder_) / "Resources").string(), INLAY_ASSETS_DIR);
    engine::LocalizationSettings::SetFolder(std::string(INLAY_ASSETS_DIR) + "/Localization");
    if (!engine::LocalizationSettings::LoadNow()) throw std::runtime_error("the string tables do not load");
  }
  ~GameData() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

 private:
  engine::Context context_;
  const engine::ContextScope scope_{context_};
  std::string folder_;
};

}  // namespace bench
