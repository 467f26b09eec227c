// Checks that the three books agree: every block of the level in exactly one place (on the
// board, in the list, in the hand), and each book consistent with itself. The main scene runs it
// once a frame in debug builds, before anything else, so it sees what every frame left.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class BlockMoves;

class HoldingsAudit : public engine::Cloneable<HoldingsAudit> {
 public:
  engine::Ref<BlockMoves> moves;
  // Called with each fault found. By default the fault is logged as an error and the program
  // stops: a book that lost or doubled a block must not go unnoticed.
  std::function<void(const std::string& fault)> onFault;

  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  static std::vector<std::string> Faults(BlockMoves& moves);
};
