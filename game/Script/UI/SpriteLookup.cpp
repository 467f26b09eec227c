/*
 * Loads first and touches the image only after the check, so a failed lookup cannot blank it.
 */
#include "Script/UI/SpriteLookup.h"

#include <string>

#include "engine/Log.h"
#include "engine/Ui/Image.h"

void SetSpriteOrLog(engine::Image& image, std::string_view path) {
  engine::Sprite sprite = engine::Resources::LoadSprite(path);
  if (!sprite) {
    engine::Log::Warning("Missing sprite \"" + std::string(path) + "\"");
    return;
  }
  image.SetSprite(std::move(sprite));
}
