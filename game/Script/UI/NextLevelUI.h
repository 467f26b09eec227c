// The level complete screen: the finished level's title, one star per star of the level
// reward and the reward in words, and the Next Level and Replay buttons.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
class Image;
}  // namespace engine

class NextLevelUI : public engine::Cloneable<NextLevelUI> {
 public:
  void Start() override;

 private:
  engine::Ref<engine::Button> _BtnNextLevel;
  engine::Ref<engine::Button> _BtnReplay;
  engine::Ref<engine::Text> _TextTitle;
  engine::Ref<engine::GameObject> _ObjStarInfo;
  engine::Ref<engine::Image> _ImageStar;
};
