// The keyboard's and a game controller's way through the game: a focus over the list's buttons,
// the board's slots and the screens' buttons, shown by a ring, that picks blocks up, places,
// turns and puts them back by the same moves as the pointer. The held block follows the focus
// on the board with the usual fit marks. The first arrow or Tab only shows the focus; the pointer
// moving hides it again and takes the held block over. Keys go to a focused text field first.
#pragma once

#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "Script/Focus/FocusCommands.h"
#include "Script/Focus/FocusTargets.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Selectable;
}
class BlockMoves;
class InvenGridManager;
class ItemListManager;

class PlayFocus : public engine::Cloneable<PlayFocus> {
 public:
  // Tab goes through them in this order, skipping those the focus cannot reach.
  enum class Group { List, Board, Controls };

  engine::Ref<InvenGridManager> board;
  engine::Ref<BlockMoves> moves;
  engine::Ref<ItemListManager> list;
  engine::Ref<engine::GameObject> ring;  // drawn around what has the focus

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // For the state dump: whether the focus shows, its group and what it is on.
  nlohmann::json Describe() const;

 private:
  void Run(FocusCommands::Command command);
  void Move(FocusCommands::Command direction);
  void MoveOnBoard(FocusCommands::Command direction);
  void Pick();
  void PickOnBoard();
  void Turn();
  void Cancel();
  void SwitchGroup(int step);

  // The preferred group when it can be reached, else the first that can.
  Group Current() const;
  bool Empty(Group group) const;
  // Brings what has the focus back among the targets gathered now.
  void Settle();
  // The held block's area: its anchor on the board, within the board and reached.
  void SettleAim();
  void ShowAim();
  void Hide();
  bool PointerActive();
  // Gathers the targets again and places the ring once this frame's layout is done.
  void RefreshAfterLayout();
  void PlaceRing();
  std::optional<engine::Rect> FocusedRect() const;

  FocusTargets targets_;
  Group preferred_ = Group::List;
  size_t listIndex_ = 0;
  IntVector2 slot_;
  engine::Ref<engine::Selectable> control_;
  std::vector<engine::Ref<engine::Selectable>> lastControls_;  // seen at the last settling
  bool shown_ = false;
  bool refreshPending_ = false;
  bool heldFromList_ = false;  // at the end of the last frame
  engine::Vector2 lastPointer_;
};
