// The screen templates, one builder per screen, registered under "UI/" and the screen's class
// name. Each builder returns a detached tree whose root carries the screen's component.
#pragma once

#include <memory>

#include "engine/GameObject.h"

void RegisterScreenTemplates();

// The width of the play screen's toolbar on a phone, where it has two columns.
inline constexpr float kCompactToolbarWidth = 538;

std::unique_ptr<engine::GameObject> BuildMsgBoxTemplate();
std::unique_ptr<engine::GameObject> BuildGuideTemplate();
std::unique_ptr<engine::GameObject> BuildGameToolTemplate();
std::unique_ptr<engine::GameObject> BuildFaceTemplate();
std::unique_ptr<engine::GameObject> BuildSettingTemplate();
std::unique_ptr<engine::GameObject> BuildNextLevelTemplate();
std::unique_ptr<engine::GameObject> BuildGetStarsTemplate();
std::unique_ptr<engine::GameObject> BuildGameCompleteTemplate();
std::unique_ptr<engine::GameObject> BuildLevelMapTemplate();
