// The invariants the soak checks after every frame of the running game: the board and its
// slots agree with the blocks on it, the pools keep only inactive objects, once each, the hand
// holds at most one live block and DragParent nothing else, and the scene does not grow without
// bound.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Scene.h"

class InvenGridManager;
class ObjectPoolScript;

class SoakChecks {
 public:
  // Reads the board, its pools and DragParent from the running scene; throws when one is missing.
  SoakChecks(engine::Scene& scene, size_t objectBound);

  // The first broken invariant, described, or nothing.
  std::optional<std::string> Fault() const;
  size_t objectCount() const { return scene_.ObjectCount(); }

 private:
  std::optional<std::string> BoardFault() const;
  std::optional<std::string> HandFault() const;
  std::optional<std::string> ObjectCountFault() const;
  static std::optional<std::string> PoolFault(const ObjectPoolScript& pool);

  engine::Scene& scene_;
  size_t objectBound_;
  engine::Ref<InvenGridManager> board_;
  engine::Ref<ObjectPoolScript> blockPool_;
  engine::Ref<ObjectPoolScript> buttonPool_;
  engine::Ref<engine::GameObject> dragParent_;
};
