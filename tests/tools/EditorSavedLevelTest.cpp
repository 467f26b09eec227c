// A level laid with the designer's tools in the real scene and saved by the editor passes the
// level checker: its rows are ordered and sized as the game's levels are.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "LevelCheck.h"
#include "LevelFolder.h"
#include "Scene/MainScene.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "TextFile.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "engine/Localization.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/StateDump.h"
#include "engine/Ui/Ui.h"

namespace levels {
namespace {

namespace fs = std::filesystem;

void ForgetGameState() {
  ItemScript::ResetSelectedItem();
  SlotSectorScript::posOffset = IntVector2::Zero();
  SlotSectorScript::sectorScript = nullptr;
  engine::StateDump::Clear();
  engine::Resources::ClearCache();
  engine::Resources::ClearRegistry();
  engine::LocalizationSettings::Reset();
  engine::PlayerPrefs::Reset();
}

// The main scene as `inlay --designer` builds it, on a fresh data folder, at level 2.
class DesignerGame {
 public:
  DesignerGame() {
    std::string pattern = (fs::temp_directory_path() / "inlay-editor-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    data_ = pattern;
    engine::Log::SetConsole(false);
    ForgetGameState();
    engine::Application::SetPersistentDataPath(data_.string());
    engine::PlayerPrefs::Open(data_.string());
    engine::PlayerPrefs::SetInt("CurrentLevel", 2);
    engine::Resources::SetRoots((data_ / "Resources").string(), LevelFolder::BundledAssets().string());
    engine::LocalizationSettings::SetFolder((LevelFolder::BundledAssets() / "Localization").string());
    if (!engine::LocalizationSettings::LoadNow()) throw std::runtime_error("the string tables do not load");
    engine::Ui::Install(runtime_.engine());
    RegisterGameTemplates();
    runtime_.Load([](engine::Scene& scene) { BuildMainScene(scene, GameOptions{.designer = true}); });
    runtime_.Step();
  }
  ~DesignerGame() {
    runtime_.Load([](engine::Scene&) {});
    ForgetGameState();
    std::error_code ec;
    fs::remove_all(data_, ec);
  }

  template <class T>
  T& Control(const std::string& name) {
    engine::GameObject* control = engine::GameObject::Find("Canvas")->FindChild("DesignerPanel/" + name);
    if (!control || !control->GetComponent<T>()) throw std::logic_error("no designer control " + name);
    return *control->GetComponent<T>();
  }
  const fs::path& data() const { return data_; }

 private:
  fs::path data_;
  engine::HeadlessRuntime runtime_;
};

TEST(EditorSavedLevel, ABoardCoveredWithTheToolsIsSavedAsALevelThatPassesTheChecker) {
  DesignerGame game;
  // Level 2 starts with its three obstacles; eight steps lay its eight pieces.
  for (int step = 0; step < 8; ++step) game.Control<engine::Button>("ButtonStep").onClick.Invoke();
  game.Control<engine::InputField>("InputFieldSaveName").SetText("41");
  game.Control<engine::Button>("ButtonSaveLevel").onClick.Invoke();

  const engine::TextRef saved = TextFile::Read(game.data() / "Resources" / "41.csv");
  ASSERT_TRUE(saved);
  const FolderCatalogue catalogue = LevelFolder::ReadCatalogue(LevelFolder::BundledAssets());
  ProblemList problems("41.csv");
  const LevelFile level = LevelFile::Read(saved, problems);
  const std::optional<uint64_t> ways = LevelCheck(catalogue.catalogue).Check(level, 41, problems);
  EXPECT_TRUE(problems.Empty()) << problems.Lines().front() << "\n" << saved->text;
  EXPECT_TRUE(ways.has_value());
  EXPECT_EQ(level.blocks.size(), 11u);
}

}  // namespace
}  // namespace levels
