// An integer the game keeps in the preference store: its key, the default a reader gets when
// the key is missing, and the values it can hold. A stored value outside them (a hand-edited or
// damaged file) is read as the default, with a warning naming the key.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/PlayerPrefs.h"

struct StoredInt {
  std::string_view key;
  int32_t defaultValue;
  int32_t min;
  int32_t max;

  int32_t Read() const { return engine::PlayerPrefs::GetIntInRange(key, defaultValue, min, max); }
};

// Levels from 3000 on are kept as they are: they show the all-levels-done box.
inline constexpr StoredInt kStoredLevel{"CurrentLevel", 1, 1, std::numeric_limits<int32_t>::max()};
inline constexpr StoredInt kStoredBackground{"GameBg", 0, 0, 11};
inline constexpr StoredInt kStoredSound{"SoundSetting", 1, 0, 1};
// 1 once the first level's tutorial was finished or skipped: Play at level 1 then starts the
// level without it.
inline constexpr StoredInt kStoredTutorialSeen{"TutorialSeen", 0, 0, 1};
// English. Read by the language manager with the system's nearest language as the default.
// The item list's controls: the sort type, the category button's position (0 every category)
// and the minimum quality.
inline constexpr StoredInt kStoredSortType{"SortType", 0, 0, 7};
inline constexpr StoredInt kStoredCategoryFilter{"CategoryFilter", 0, 0, 4};
inline constexpr StoredInt kStoredQualityFilter{"QualityFilter", 0, 0, 3};
inline constexpr StoredInt kStoredLanguage{"LanguageIndex", 1, 0, 15};
