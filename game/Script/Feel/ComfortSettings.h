// The player's comfort and sound settings: each one a stored integer, saved the moment it
// changes, and applied to the engine (motion, text size, music volume) before the first frame.
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "Script/Misc/StoredInt.h"

// Volumes go in steps, 0 silent to 10 as recorded.
inline constexpr int32_t kVolumeSteps = 10;

inline constexpr StoredInt kStoredReducedMotion{"ReducedMotion", 0, 0, 1};
inline constexpr StoredInt kStoredLargerText{"LargerText", 0, 0, 1};
inline constexpr StoredInt kStoredHighContrast{"HighContrast", 0, 0, 1};
inline constexpr StoredInt kStoredListOnRight{"ListOnRight", 0, 0, 1};  // 0: the list left of the board
inline constexpr StoredInt kStoredMusicVolume{"MusicVolume", kVolumeSteps, 0, kVolumeSteps};
inline constexpr StoredInt kStoredEffectVolume{"EffectVolume", 8, 0, kVolumeSteps};
inline constexpr StoredInt kStoredSoundEffects{"SoundEffects", 1, 0, 1};
inline constexpr StoredInt kStoredHaptics{"Haptics", 1, 0, 1};

// How much larger the text is with larger text on.
inline constexpr float kLargerTextScale = 1.25f;

struct ComfortSettings {
  bool reducedMotion = false;
  bool largerText = false;
  bool highContrast = false;
  bool listOnRight = false;
  int32_t musicVolume = kVolumeSteps;
  int32_t effectVolume = 8;
  bool soundEffects = true;
  bool haptics = true;

  static ComfortSettings Read();
  // Stores a setting and saves at once.
  static void Store(const StoredInt& setting, int32_t value);
  // Hands motion, text size and music volume to the engine.
  void ApplyToEngine() const;
  // The engine's own defaults again, when the game ends.
  static void ResetEngine();
  nlohmann::json ToJson() const;
};
