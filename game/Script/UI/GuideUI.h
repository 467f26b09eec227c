// The tutorial of the first level: turn the block, drop it on the highlighted area, press Play.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class GuideUI : public engine::Cloneable<GuideUI> {
 public:
  engine::Ref<engine::Image> _ImageTargetArea;
  engine::Ref<engine::Image> _ImageHand;
  engine::Ref<engine::Button> _ButtonPlay;
  engine::Ref<engine::Text> _TextTip1;
  engine::Ref<engine::Text> _TextTip2;
  int32_t _nCurrenGuideStep = 1;
  engine::Ref<engine::GameObject> _ObjItemButtonPrefab;
  engine::Ref<engine::GameObject> _slot4_5, _slot5_5, _slot6_5, _slot7_5;
  engine::Ref<engine::GameObject> _slot4_6, _slot5_6, _slot6_6, _slot7_6;
  engine::Ref<engine::GameObject> _slot4_7, _slot5_7, _slot6_7, _slot7_7;

  void Start() override;
  void RemapReferences(const engine::ReferenceMap& m) override;

  void GuideStep1();
  void GuideStep2();
  void GuideStep3();
  void SetDropParentChildLayer();

 private:
  void OnPlayButton();
};
