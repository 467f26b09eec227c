/*
 * Draws the level map once on start, handing the stored level reached to each tile under this
 * object, and reports the same progress as JSON on request.
 */
#include "Script/UI/LevelMapUI.h"

#include <string>

#include "Rules/LevelProgress.h"
#include "Rules/LevelRules.h"
#include "Script/GameFlow.h"
#include "Script/Misc/LevelBest.h"
#include "Script/Misc/Require.h"
#include "Script/Misc/StoredInt.h"
#include "Script/UI/LevelMapTile.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"

void LevelMapUI::Start() {
  const int32_t reached = kStoredLevel.Read();
  for (LevelMapTile* tile : gameObject().GetComponentsInChildren<LevelMapTile>()) tile->Show(reached);
  _BtnBack->onClick.AddListener([] { RequireGameManager().CloseLevelMapUI(); });
}

void LevelMapUI::VisitReferences(engine::ReferenceVisitor& visit) { visit(_BtnBack); }

// Built from the stored values and the level rules, not from the tiles, so it reads current
// progress even if the tiles were drawn earlier.
nlohmann::json LevelMapUI::State() {
  const int32_t reached = kStoredLevel.Read();
  nlohmann::json levels = nlohmann::json::array();
  // Levels count from 1, and the last one is included.
  for (int32_t level = 1; level <= rules::kLevelCount; ++level) {
    levels.push_back({{"level", level},
                      {"button", "ButtonLevel" + std::to_string(level)},
                      {"open", rules::LevelOpen(level, reached)},
                      {"best", LevelBest::Read(level)}});
  }
  return {{"reached", reached}, {"levels", levels}};
}
