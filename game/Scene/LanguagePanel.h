// The language panel of the main menu: one button per locale, each showing the language's own
// name and calling LanguageManager.ClickButton<k> for the k-th locale.
#pragma once

#include "Scene/UiParts.h"
#include "engine/GameObject.h"

class LanguageManager;

// On a phone it takes `compact`, at the scale that lets its buttons take a finger.
engine::GameObject& BuildLanguagePanel(engine::GameObject& parent, LanguageManager& languages, const Placement& placement,
                                       const Placement& compact);
