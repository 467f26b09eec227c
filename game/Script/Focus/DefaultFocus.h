// Marks the control a screen's focus starts on: its call to action (Play, Next Level, Close).
#pragma once

#include "engine/Component.h"

class DefaultFocus : public engine::Cloneable<DefaultFocus> {};
