// A block object on screen: the picture of one block record, sized in slots and tinted by its
// category. Its statics are the hand: the one block the player holds, which follows the pointer.
#pragma once

#include <cstdint>

#include "Script/ItemObject/ItemClass.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ui/PointerEvents.h"

class ItemScript : public engine::Cloneable<ItemScript>,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
 public:
  float slotSize = 0;  // side of one board slot, read from the board when the object is made
  ItemRef item;

  // The hand. Changed only through SetSelectedItem and ResetSelectedItem, which only the moves
  // of BlockMoves call.
  static engine::Ref<engine::GameObject>& selectedItem();
  static IntVector2& selectedItemSize();  // the held block's size when it was taken; (0, 0) when empty
  static bool& isDragging();

  void Awake() override;
  // Keeps the held block on the pointer (PlaceHeldBlock).
  void Update() override;
  // Block objects take no pointer events (the slots beneath them do); these only log.
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // Shows `passedItem`: its size in slots, its picture and its category tint.
  void SetItemObject(const ItemRef& passedItem);
  static void SetSelectedItem(engine::GameObject& obj);
  static void ResetSelectedItem();
  // Puts `block` under one of the board's layers (where blocks are stored or held) at the
  // canvas's scale: a block is sized in canvas units, whatever scale the place it came from had
  // (a new block of the pool comes from outside the canvas, in screen pixels).
  static void MoveToLayer(engine::GameObject& block, engine::GameObject& layer);
  // Draws the held block exactly over the area it would be stored on while the pointer is over a
  // slot, and centred on the pointer elsewhere. The slots call it too when the pointer enters or
  // leaves them, so the block and the highlight agree in the frame they change.
  static void PlaceHeldBlock();

  // The record a block object shows; throws when the object is no block or shows nothing.
  static const ItemRef& RecordOf(const engine::GameObject& block);
};
