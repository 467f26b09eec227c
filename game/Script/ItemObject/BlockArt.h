// How a block record's picture is drawn wherever the block shows (board, hand, list button):
// turned with the block and tinted by category; obstacles tiled a stone to a slot in their own
// greys, so any size keeps the art's proportions.
#pragma once

#include "Script/ItemObject/ItemClass.h"

namespace engine {
class Image;
}

namespace BlockArt {

// Catalogue kinds 0 to 2 are the obstacles that levels lay down at any size.
bool IsObstacle(const ItemClass& record);
// Puts the record's picture into `picture`, which is `unitsPerSlot` canvas units a slot.
void Show(engine::Image& picture, const ItemClass& record, float unitsPerSlot);

}  // namespace BlockArt
