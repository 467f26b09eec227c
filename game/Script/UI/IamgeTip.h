// Makes the image on its own object pulse without end: fade in, hold, fade out; with reduced
// motion it shows steadily.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

class IamgeTip : public engine::Cloneable<IamgeTip> {
 public:
  engine::Ref<engine::Image> _ImageTipArea;
  float duration = 1.0f;     // one fade-in, hold and fade-out, in seconds
  float fadeInTime = 0.2f;
  float fadeOutTime = 0.2f;

  void Start() override;
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

 private:
  float Alpha() const;

  float timer = 0;  // seconds since the component started
};
