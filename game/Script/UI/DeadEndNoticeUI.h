// A quiet line above the board that tells the player when the blocks left can no longer fill
// the board, with undo and a tip to get out. The question is searched a slice each frame, so no
// frame waits for it; the line shows only once the search has proved there is no way, and goes
// the moment the position changes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Rules/DeadEnd.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class BlockMoves;
class InvenGridManager;

class DeadEndNoticeUI : public engine::Cloneable<DeadEndNoticeUI> {
 public:
  // Tries of the search per frame: a few tenths of a millisecond at most.
  static constexpr uint64_t kPlacementsPerFrame = 4000;

  engine::Ref<InvenGridManager> board;
  engine::Ref<BlockMoves> moves;
  engine::Ref<engine::GameObject> _ObjBanner;  // shown for a proved dead end only
  engine::Ref<engine::Text> _TextNotice;
  engine::Ref<engine::Button> _BtnUndo;
  engine::Ref<engine::Button> _BtnTip;
  uint64_t placementsPerFrame = kPlacementsPerFrame;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  bool Shown() const;
  // The search of the position in play has not decided yet.
  bool Searching() const;

 private:
  // What the verdict depends on: the free slots and the sizes of the blocks left.
  struct Position {
    uint64_t freeMask = 0;
    std::vector<IntVector2> blocksLeft;
    friend bool operator==(const Position&, const Position&) = default;
  };

  // The position while a level is played; false in the menu, the editor or between levels.
  // Fills `out` in place, so a frame allocates nothing.
  bool ReadPosition(Position& out) const;
  void Show(bool shown);
  void ShowWaysOut();

  bool inPlay_ = false;
  Position position_, read_;
  std::optional<rules::DeadEndSearch> search_;
};
