// The message box: stars used up (0), the rules (1), all levels done (2), more levels
// coming (3), the current level's file damaged (4) or the day's puzzle solved (5). The type decides the title, the body and
// which parts show; every text is in the player's language.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class MsgBoxUI : public engine::Cloneable<MsgBoxUI> {
 public:
  int32_t _nType = 0;  // set by the opener before this box starts
  engine::Ref<engine::Button> _BtnButtonClose;
  engine::Ref<engine::Button> _BtnAd;
  engine::Ref<engine::Text> _TextTitle;
  engine::Ref<engine::Text> _TextContext;
  engine::Ref<engine::GameObject> _ObjInfo;

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void MsgBoxSetType();

 private:
  void OnCloseButton();
  // What solving the day's puzzle paid, or that the day's stars were already earned.
  void ShowDailyPuzzleSolve();
};
