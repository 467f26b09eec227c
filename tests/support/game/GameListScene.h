// A small game scene on the real assets for the item list's tests: the game-flow object, the
// canvas with the board and the item list panel, the catalogue and both pools, stepped on the
// headless runtime with the UI installed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scene/BoardPanel.h"
#include "Scene/ItemListPanel.h"
#include "Script/ItemObject/ItemClass.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "support/TempDir.h"
#include "support/game/SceneServices.h"

class GameManager;
class InvenGridManager;
class ItemButtonScript;
class ItemListManager;
class SortAndFilterManager;

namespace testsupport {

struct GameListSceneOptions {
  // Integers in the preference store at the start.
  std::map<std::string, int32_t> storedInts = {{"CurrentLevel", 2}};
  // The item-list file's text; none: the bundled Data/StartItems.
  std::optional<std::string> startItems;
  // Files written into the resource overlay before the scene starts, e.g. {"6.csv", "..."}.
  std::map<std::string, std::string> overlayFiles;
  // Adds further objects under the canvas while the scene is built.
  std::function<void(engine::GameObject& canvas, GameManager& game)> addToCanvas;
};

class GameListScene {
 public:
  explicit GameListScene(GameListSceneOptions options = {});

  engine::LogCapture log;  // before the scene, so it sees its start-up
  TempDir data;
  SceneServices services{data};
  engine::HeadlessRuntime rt;
  BoardPanel boardPanel;
  ItemListPanel listPanel;

  GameManager& game() const;
  InvenGridManager& board() const;
  ItemListManager& list() const;
  SortAndFilterManager& sorter() const;

  // The buttons on show, in list order.
  std::vector<engine::GameObject*> Buttons() const;
  ItemButtonScript& Button(size_t index) const;
  // GlobalIDs of the records the buttons show, in list order.
  std::vector<int32_t> ShownIds() const;
  std::vector<int32_t> CurrentIds() const;
  // Screen position of the middle of the button's left part (its picture), off the rotation child.
  engine::Vector2 TapPoint(size_t index) const;
  engine::Vector2 RotationChildPoint(size_t index) const;

  // A record of kind `id`, filled from the catalogue at size (0, 0).
  static ItemRef Record(int32_t id, int32_t level = 1, int32_t quality = 1);
};

}  // namespace testsupport
