// What the item list's side asks of the moves: a press on a button takes its block in hand, the
// end of a drag from the list drops it, and the list's controls put a held block back before the
// list changes under it. The buttons and the sort controls know the moves only through this.
#pragma once

#include "engine/Component.h"

class ItemButtonScript;

class ListMoves : public engine::Component {
 public:
  virtual bool Holding() const = 0;
  // The button's block into the hand for a drag, unless a block is held already.
  virtual void PressOnList(ItemButtonScript& button) = 0;
  // A drag that took a block from the list ended: the block is dropped where the pointer is.
  virtual void EndListDrag() = 0;
  virtual void PutHeldBlockBack() = 0;
};
