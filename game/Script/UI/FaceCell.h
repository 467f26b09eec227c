// One cell of the background gallery: a thumbnail, its state (locked with its price, owned, in
// use), and a button that reports the cell's index to the gallery.
#pragma once

#include <cstdint>

#include "Script/UI/ChangeBg.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class FaceCell : public engine::Cloneable<FaceCell> {
 public:
  engine::Ref<engine::Button> _BtnChangeGameBg;
  engine::Ref<engine::Image> _ImgBgCell;
  engine::Ref<engine::Image> _ImgLock;   // the lock and the price, while the picture is locked
  engine::Ref<engine::Text> _TextState;  // "In use" or "Owned" on an open picture
  ChangeBg _ChangeBg;
  int32_t _nIndex = 0;
  int32_t _nOpen = 0;  // 1 open, 0 locked

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void InitItem();
  // Shows the lock and price, or the badge of an open picture: in use or owned.
  void ShowState(bool inUse);
};
