/*
 * Forwards each pointer callback to its event, passing this component and the event's name.
 */
#include "Script/Misc/HoverEvents.h"

void HoverEvents::OnPointerEnter(engine::PointerEventData&) { onPointerEnter.InvokeFor(*this, "onPointerEnter"); }

void HoverEvents::OnPointerExit(engine::PointerEventData&) { onPointerExit.InvokeFor(*this, "onPointerExit"); }
