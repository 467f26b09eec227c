/*
 * Gives an engine the stages that handle UI events and drawing.
 */
#include "engine/Ui/Ui.h"

namespace engine::Ui {

void Install(Engine& engine) {
  engine.SetEventStage(std::make_unique<EventSystem>(engine));
  engine.SetDrawStage(std::make_unique<UiDrawStage>(engine));
}

}  // namespace engine::Ui
