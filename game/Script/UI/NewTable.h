// Texts of the game's string table in the selected locale.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Localization.h"

inline std::string NewTableText(std::string_view key) {
  return engine::LocalizationSettings::GetLocalizedString("NewTable", key);
}

// The entry of `key` with "{0}", "{1}", ... replaced by `values` in order, so each language puts
// the numbers and names where its sentence needs them.
std::string NewTableFormat(std::string_view key, std::initializer_list<std::string> values);
