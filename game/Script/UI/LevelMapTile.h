// One level's tile on the level map: its number, the best stars earned on it, or a lock while
// it is out of reach. A press on an open tile plays that level.
#pragma once

#include <array>
#include <cstdint>

#include "Rules/LevelProgress.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LevelMapTile : public engine::Cloneable<LevelMapTile> {
 public:
  int32_t level = 0;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> number;
  std::array<engine::Ref<engine::Image>, rules::kLevelReward> stars;
  engine::Ref<engine::GameObject> starRow;
  engine::Ref<engine::Image> lock;

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // Open or locked for a player who has reached `reached`, with the stored best; the level
  // reached stands out.
  void Show(int32_t reached);
};
