#include "Script/ItemObject/BlockArt.h"

#include "Script/CreateItem/LoadItemDatabase.h"
#include "Script/ItemObject/ItemScript.h"
#include "engine/GameObject.h"
#include "engine/Ui/Image.h"

namespace BlockArt {
namespace {

constexpr int32_t kObstacleKinds = 3;

}  // namespace

bool IsObstacle(const ItemClass& record) { return record.GlobalID >= 0 && record.GlobalID < kObstacleKinds; }

int QuarterTurns(const ItemClass& record) {
  const engine::GameObject* holder = engine::GameObject::FindWithTag("ItemDatabase");
  const auto* catalogue = holder ? holder->GetComponent<LoadItemDatabase>() : nullptr;
  if (!catalogue || record.GlobalID < 0 || static_cast<size_t>(record.GlobalID) >= catalogue->dbList.size()) return 0;
  const IntVector2 upright = catalogue->dbList[static_cast<size_t>(record.GlobalID)].Size;
  return upright.x != upright.y && record.Size == IntVector2(upright.y, upright.x) ? 1 : 0;
}

void Show(engine::Image& picture, const ItemClass& record, float unitsPerSlot) {
  picture.SetSprite(record.Icon);
  if (IsObstacle(record)) {
    // Stones of the board rather than pieces: their own greys, whatever their category.
    picture.type = engine::ImageType::Tiled;
    picture.tileSize = {unitsPerSlot, unitsPerSlot};
    picture.SetQuarterTurns(0);
    picture.SetColor(engine::Color::White());
    return;
  }
  picture.type = engine::ImageType::Simple;
  picture.SetQuarterTurns(QuarterTurns(record));
  if (const auto tint = ItemScript::CategoryTint(record.CategoryID)) picture.SetColor(*tint);
}

}  // namespace BlockArt
