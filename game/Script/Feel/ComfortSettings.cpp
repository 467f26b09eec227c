/*
 * Turns stored integers into a settings value and pushes part of it to the engine. Store only
 * writes to PlayerPrefs; a change takes effect once the settings are read again and ApplyToEngine
 * is called on the result.
 */
#include "Script/Feel/ComfortSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/PlayerPrefs.h"
#include "engine/Tween.h"
#include "engine/Ui/Text.h"

ComfortSettings ComfortSettings::Read() {
  ComfortSettings s;
  // The switches are stored as integers, and a number other than 1 reads as off.
  s.reducedMotion = kStoredReducedMotion.Read() == 1;
  s.largerText = kStoredLargerText.Read() == 1;
  s.highContrast = kStoredHighContrast.Read() == 1;
  s.listOnRight = kStoredListOnRight.Read() == 1;
  s.musicVolume = kStoredMusicVolume.Read();
  s.effectVolume = kStoredEffectVolume.Read();
  s.soundEffects = kStoredSoundEffects.Read() == 1;
  s.haptics = kStoredHaptics.Read() == 1;
  return s;
}

void ComfortSettings::Store(const StoredInt& setting, int32_t value) {
  engine::PlayerPrefs::SetInt(setting.key, value);
  engine::PlayerPrefs::Save();
}

void ComfortSettings::ApplyToEngine() const {
  engine::Tween::SetInstant(reducedMotion);
  engine::Text::SetScale(largerText ? kLargerTextScale : 1);
  // The cast comes before the division to keep the fraction: a musicVolume of half kVolumeSteps
  // gives 0.5, where whole-number division would give 0.
  engine::Music::Backend().SetVolume(static_cast<float>(musicVolume) / kVolumeSteps);
}

void ComfortSettings::ResetEngine() {
  engine::Tween::SetInstant(false);
  engine::Text::SetScale(1);
}

nlohmann::json ComfortSettings::ToJson() const {
  return {{"reducedMotion", reducedMotion}, {"largerText", largerText},     {"highContrast", highContrast},
          {"listSide", listOnRight ? "right" : "left"}, {"musicVolume", musicVolume}, {"effectVolume", effectVolume},
          {"soundEffects", soundEffects},   {"haptics", haptics}};
}
