// A level laid with the designer's tools in the real scene and saved by the editor passes the
// level checker: its rows are ordered and sized as the game's levels are.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Rules/LevelCheck.h"
#include "Rules/LevelRules.h"
#include "LevelFolder.h"
#include "TextFile.h"
#include "engine/GameObject.h"
#include "engine/Ui/Ui.h"
#include "support/game/LiveGame.h"

namespace levels {
namespace {

// A control of the designer panel of the running scene.
template <class T>
T& Control(const std::string& name) {
  engine::GameObject* control = engine::GameObject::Find("Canvas")->FindChild("DesignerPanel/" + name);
  if (!control || !control->GetComponent<T>()) throw std::logic_error("no designer control " + name);
  return *control->GetComponent<T>();
}

TEST(EditorSavedLevel, ABoardCoveredWithTheToolsIsSavedAsALevelThatPassesTheChecker) {
  // The main scene as `inlay --designer` builds it, at level 2.
  const testsupport::LiveGame game({1920, 1080}, R"({"CurrentLevel": 2})", GameOptions{.designer = true});
  // Level 2 starts with its three obstacles; eight steps lay its eight pieces.
  for (int step = 0; step < 8; ++step) Control<engine::Button>("ButtonStep").onClick.Invoke();
  Control<engine::InputField>("InputFieldSaveName").SetText("41");
  Control<engine::Button>("ButtonSaveLevel").onClick.Invoke();

  const engine::TextRef saved = TextFile::Read(game.dataDir().File("Resources/41.csv"));
  ASSERT_TRUE(saved);
  const FolderCatalogue catalogue = LevelFolder::ReadCatalogue(LevelFolder::BundledAssets());
  rules::ProblemList problems("41.csv");
  const rules::LevelFile level = rules::LevelFile::Read(saved, catalogue.catalogue, rules::kBoardSize, problems);
  const std::optional<uint64_t> ways = rules::LevelCheck(catalogue.catalogue).Check(level, 41, problems);
  EXPECT_TRUE(problems.Empty()) << problems.Lines().front() << "\n" << saved->text;
  EXPECT_TRUE(ways.has_value());
  EXPECT_EQ(level.blocks.size(), 11u);
}

}  // namespace
}  // namespace levels
