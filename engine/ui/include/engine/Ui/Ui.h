// The UI layer: one call installs the event system and the draw stage into an engine, so the
// game and the tests set the UI up the same way. Including this header brings every widget.
#pragma once

#include "engine/Engine.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/ToggleGroup.h"
#include "engine/Ui/UiDrawStage.h"
#include "engine/Ui/VerticalLayoutGroup.h"

namespace engine::Ui {

void Install(Engine& engine);

}  // namespace engine::Ui
