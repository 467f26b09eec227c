// Tells the player, once a run, that progress is no longer being saved (a read-only data
// folder, a full disk): the banner appears with the first save that fails and closes with its
// button. Play goes on either way.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
}

class SaveNoticeUI : public engine::Cloneable<SaveNoticeUI> {
 public:
  engine::Ref<engine::GameObject> _ObjBanner;  // inactive until told
  engine::Ref<engine::Button> _BtnClose;

  void Start() override;
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  bool Shown() const;

 private:
  bool _bTold = false;
};
