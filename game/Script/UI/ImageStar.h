// A star that flies to the star panel and adds rules::kStarsPerFlight stars each time it arrives, for as long as
// `_bIsMove` is set. With reduced motion it flies unseen.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

class ImageStar : public engine::Cloneable<ImageStar> {
 public:
  static constexpr float kSpeed = 1700;  // world units per second

  bool _bIsMove = false;

 private:
  engine::Ref<engine::GameObject> _ObjStarInfoUI;

 public:
  engine::Ref<engine::Image> _ImgMove;

  void Start() override;
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

 private:
  engine::Vector3 _Pos;
};
