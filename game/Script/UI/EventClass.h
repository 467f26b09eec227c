// A component that does nothing; a scene object may carry it as a marker.
#pragma once

#include "engine/Component.h"

class EventClass : public engine::Cloneable<EventClass> {};
