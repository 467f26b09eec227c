// One quarter of a slot. Entering it makes its slot the board's highlighted slot and decides on
// which side an even-sized held block extends. A press on it picks up the block stored on its
// slot: a drag moves it, a tap lifts it into the hand.
#pragma once

#include <cstdint>

#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "Script/Misc/IntVector2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ui/PointerEvents.h"

class InvenGridManager;
class SlotScript;

class SlotSectorScript : public engine::Cloneable<SlotSectorScript>,
                         public engine::PointerEnterHandler,
                         public engine::PointerExitHandler,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::BeginDragHandler,
                         public engine::DragHandler,
                         public engine::EndDragHandler {
 public:
  engine::Ref<engine::GameObject> slotParent;
  int32_t QuadNum = 0;  // 1 upper left, 2 upper right, 3 lower left, 4 lower right
  engine::Ref<InvenGridManager> invenGridManager;
  engine::Ref<SlotScript> parentSlotScript;

  // The even-size shift, each component 0 or -1, subtracted from the held block's start.
  static IntVector2& posOffset();
  // The sector under the pointer; none once it has left.
  static engine::Ref<SlotSectorScript>& sectorScript();

  void Start() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  // A tap lifts; its own release does not put the block down again.
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  void PosOffset();

 private:
  // With nothing held, the stored block under this sector is painted as a whole.
  void PaintStoredBlock(Color32 color);
  void LiftPressedBlock(bool byDrag);

  engine::Ref<engine::GameObject> pressedBlock_;  // the block a press here may pick up
};
