// Which of the offered locales serves a reader best, from the languages the system or the
// browser says the reader prefers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Localization.h"

namespace engine {

// The position in `available` of the locale that serves the first of `preferred` any of them
// serves; nothing when none does. Tags are BCP 47 ("pt-BR", "zh-Hant-HK") or POSIX
// ("de_AT.UTF-8"), compared without case. A locale's language must match, and its script when
// it names one: Chinese without a script is Traditional for Taiwan, Hong Kong and Macao and
// Simplified otherwise.
std::optional<size_t> NearestLocale(const std::vector<Locale>& available, const std::vector<std::string>& preferred);

}  // namespace engine
