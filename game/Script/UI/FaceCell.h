// One cell of the background gallery: a thumbnail, a lock mark while the picture is locked, and
// a button that reports the cell's index to the gallery.
#pragma once

#include <cstdint>

#include "Script/UI/ChangeBg.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class FaceCell : public engine::Cloneable<FaceCell> {
 public:
  engine::Ref<engine::Button> _BtnChangeGameBg;
  engine::Ref<engine::Image> _ImgBgCell;
  engine::Ref<engine::Image> _ImgLock;
  ChangeBg _ChangeBg;
  int32_t _nIndex = 0;
  int32_t _nOpen = 0;  // 1 open, 0 locked

  void Start() override;
  void RemapReferences(const engine::ReferenceMap& m) override;

  void InitItem();
};
