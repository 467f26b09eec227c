// Plays the game as a person would, through the pointer only: it reads the screen from the
// objects' world rects and the level files, and acts by pressing, tapping, dragging and turning
// the wheel. A step that does not do what the player meant throws, naming level and block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "LevelPlan.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace testsupport {
class LiveGame;
}
class ItemButtonScript;
class InvenGridManager;

class GamePlayer {
 public:
  explicit GamePlayer(testsupport::LiveGame& live) : live_(live) {}

  void PressMenuPlay();
  // Level 1 with the tutorial: turn the one block, drag it onto the highlight, press Play.
  void PlayTutorial();
  // Lays every block of the level file that is not on the board yet, each from its button.
  void LayLevel(int32_t level);
  // The same for the rows of a level given in file order; `level` names it in failures. Play
  // may end with the last block.
  void LayRows(const std::vector<LevelRow>& rows, const std::string& level);
  void PressNextLevel();
  void PressTip();

 private:
  static InvenGridManager& Board();
  bool IsOnBoard(const LevelRow& row) const;
  ItemButtonScript& ButtonFor(int32_t globalID) const;
  void ScrollIntoView(const engine::GameObject& button);
  // Taps the button until its block has `size`, first waiting out the settling time after a
  // drag, in which a tap does not turn.
  void TurnTo(ItemButtonScript& button, IntVector2 size);
  void DropOnBoard(const ItemButtonScript& button, const LevelRow& row, int32_t quadNum);
  engine::Vector2 SectorCentre(IntVector2 slot, int32_t quadNum) const;
  void Press(const engine::GameObject& control, const char* what);

  testsupport::LiveGame& live_;
  int32_t drops_ = 0;  // spreads the drops over the four quarters
};
