// The language panel of the main menu: one button per locale, each showing the language's own
// name and calling LanguageManager.ClickButton<k> for the k-th locale.
#pragma once

#include "Scene/UiParts.h"
#include "engine/GameObject.h"

class LanguageManager;

engine::GameObject& BuildLanguagePanel(engine::GameObject& parent, LanguageManager& languages, const Placement& placement);
