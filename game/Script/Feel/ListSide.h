// Which side of the board the item list sits on. The scene is built with the list on the left;
// with the list on the right the two swap places, keeping their sizes and the gap between
// them, on a regular screen and on a phone's compact one alike. The toolbar's column at the
// left edge and the star panel's column at the right edge stay where they are.
#pragma once

#include "Script/UI/CompactForm.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class ListSide : public engine::Cloneable<ListSide> {
 public:
  engine::Ref<engine::GameObject> list;
  engine::Ref<engine::GameObject> board;

  void Place(bool listOnRight);
  void VisitReferences(engine::ReferenceVisitor& visit) override;

 private:
  // The forms as built, list left, taken before the first change.
  struct Forms {
    CompactForm::Form regular, compact;
  };
  static Forms FormsOf(const engine::GameObject& object);
  static void Give(engine::GameObject& object, const Forms& forms);

  bool captured_ = false;
  Forms listAsBuilt_, boardAsBuilt_;
};

// The scene's list side, found on "Canvas"; nothing in a scene without one.
void PlaceListAndBoard(bool listOnRight);
