// The background gallery: twelve cells, picture 0 always open, each other one bought once for
// 5 stars and remembered in the preference store.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class FaceCell;

class FaceUI : public engine::Cloneable<FaceUI> {
 public:
  static constexpr int32_t kBackgroundCount = 12;

  engine::Ref<engine::GameObject> _ObjContent;
  engine::Ref<FaceCell> _FaceCell;  // the cell pattern, cloned once per background

 private:
  engine::Ref<engine::Button> _BtnClose;
  std::map<int32_t, int32_t> _DicFaceOpen;  // background index → 1 open, 0 locked

 public:
  engine::Ref<engine::Text> _TextInfo;
  engine::Ref<engine::Button> _BtnOpen;
  int32_t _nCurrentBgIndex = 0;

 private:
  std::vector<engine::Ref<FaceCell>> _LstFaceCell;  // entry i is the cell of background i

 public:
  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void InitItem();
  void ChangeGameFaceBg(int32_t nIndex);

 private:
  void OnOpenButton();
  // Frames the chosen cell, so the player sees which picture the info and open button are for.
  void ShowChosen(int32_t nIndex) const;
  // Every cell's state: locked with its price, owned, or in use.
  void ShowStates() const;
};
