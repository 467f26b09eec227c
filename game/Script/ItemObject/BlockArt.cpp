/*
 * Shows a block record on an image in one of two styles: obstacles repeat their icon in each slot,
 * while other blocks use a single icon with the record's turn and category tint.
 */
#include "Script/ItemObject/BlockArt.h"

#include "Rules/LevelRules.h"
#include "Script/ItemObject/BlockPalette.h"
#include "engine/Ui/Image.h"

namespace BlockArt {

bool IsObstacle(const ItemClass& record) { return rules::IsObstacleKind(record.GlobalID); }

void Show(engine::Image& picture, const ItemClass& record, float unitsPerSlot) {
  picture.SetSprite(record.Icon);
  if (IsObstacle(record)) {
    // Stones of the board rather than pieces: their own greys, whatever their category.
    picture.type = engine::ImageType::Tiled;
    picture.tileSize = {unitsPerSlot, unitsPerSlot};
    // An image may have shown another block before, as in a pooled list button, so its old turn
    // and tint are cleared.
    picture.SetQuarterTurns(0);
    picture.SetColor(engine::Color::White());
    return;
  }
  picture.type = engine::ImageType::Simple;
  picture.SetQuarterTurns(record.quarterTurns);
  if (const auto tint = BlockPalette::Category(record.CategoryID)) picture.SetColor(*tint);
}

}  // namespace BlockArt
