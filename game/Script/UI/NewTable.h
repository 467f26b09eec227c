// Texts of the game's string table in the selected locale.
#pragma once

#include <string>
#include <string_view>

#include "engine/Localization.h"

inline std::string NewTableText(std::string_view key) {
  return engine::LocalizationSettings::GetLocalizedString("NewTable", key);
}
