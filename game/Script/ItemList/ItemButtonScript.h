// One item button of the list: shows a block record, turns it on a tap and puts its block in
// hand when a drag starts on it.
#pragma once

#include <cstdint>

#include "Script/ItemList/RotateItemButtonScript.h"
#include "Script/ItemObject/ItemClass.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ui/PointerEvents.h"

namespace engine {
class Text;
class Image;
class Button;
}  // namespace engine
class InvenGridManager;
class ListMoves;
class ObjectPoolScript;

class ItemButtonScript : public engine::Cloneable<ItemButtonScript>,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::BeginDragHandler,
                         public engine::DragHandler,
                         public engine::EndDragHandler {
 public:
  // A drag end keeps taps from turning the block for this long.
  static constexpr float kDragSettleSeconds = 0.5f;
  static constexpr int32_t kIconUnitsPerSlot = 40;

  RotateItemButtonScript _RotateItemButtonScript;  // run before every turn; set by the tutorial
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> LvlText;
  engine::Ref<engine::Text> QualityText;
  engine::Ref<engine::Image> QualityColor;
  ItemRef item;
  engine::Ref<ObjectPoolScript> itemEquipPool;
  engine::Ref<ListMoves> moves;  // what a press and a drag end on this button do
  // The board, registered by its own Start. A weak handle: once the board is destroyed it tests
  // false, and using it throws instead of touching freed memory.
  static engine::Ref<InvenGridManager>& invenManager();
  float _nRotationTime = 0;
  bool isDrag = false;
  bool isDragEnd = false;

  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // A tap turns the block; a drag takes it in hand and its end drops it. A press made while
  // another block is held is that block's drop, and does neither.
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  // Does nothing, but claims the drag so the scroll view beneath does not scroll.
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  void SetUpButton(const ItemRef& passedItem, const engine::Ref<ObjectPoolScript>& blockPool,
                   const engine::Ref<ListMoves>& listMoves);
  void RotateItem();
  // Takes this button's block in hand, unless a block is held already.
  void PointerDown();
  void SetColorAndSize();

 private:
  void SetDragEnded(bool ended);

  engine::Ref<engine::Button> _BtnRotation;
  bool pressedWhileHolding_ = false;
};
