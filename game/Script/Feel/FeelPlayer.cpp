/*
 * Turns a play event into a clip name and a buzz length, then plays the clip through the effects
 * backend and vibrates the platform, each only if its stored switch is on. The switches and the
 * volume are read on each call, so a changed setting counts from the next event. PlayFeel routes
 * an event to the game manager's player, and the last event sounded is kept for the state dump.
 */
#include "Script/Feel/FeelPlayer.h"

#include <nlohmann/json.hpp>

#include "Script/Feel/ComfortSettings.h"
#include "Script/GameFlow.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/StateDump.h"

namespace {

constexpr const char* kDumpKey = "lastEffect";

struct Feel {
  const char* name;  // the clip in Audio/Effects and the dump's name
  int buzzMilliseconds;
};

// Buzzes stay short and light; a refusal is felt a little longer than a success.
Feel FeelOf(FeelEvent event) {
  switch (event) {
    case FeelEvent::PickUp: return {"pickup", 10};
    case FeelEvent::Place: return {"place", 20};
    case FeelEvent::Turn: return {"turn", 8};
    case FeelEvent::NoFit: return {"nofit", 45};
    case FeelEvent::LevelComplete: return {"win", 60};
    case FeelEvent::StarEarned: return {"star", 15};
  }
  return {"place", 0};
}

}  // namespace

void FeelPlayer::Awake() {
  const engine::Ref<FeelPlayer> self(this);
  engine::StateDump::Register(kDumpKey, [self] {
    if (!self || !self->lastEffect_) return nlohmann::json(nullptr);
    return nlohmann::json(FeelOf(*self->lastEffect_).name);
  });
}

void FeelPlayer::OnDestroy() { engine::StateDump::Unregister(kDumpKey); }

void FeelPlayer::Play(FeelEvent event) {
  const Feel feel = FeelOf(event);
  // The event is remembered only with sound effects on, so a buzz alone leaves the dump unchanged.
  if (kStoredSoundEffects.Read() == 1) {
    lastEffect_ = event;
    // The cast comes before the division: step 8 of 10 gives 0.8, where integers would give 0.
    const float volume = static_cast<float>(kStoredEffectVolume.Read()) / kVolumeSteps;
    engine::Effects::Backend().Play(engine::Resources::Bundled() + "/Audio/Effects/" + feel.name + ".ogg", volume);
  }
  if (kStoredHaptics.Read() == 1) {
    if (engine::Engine* engine = engine::Engine::Current()) engine->platform().Vibrate(feel.buzzMilliseconds);
  }
}

void PlayFeel(FeelEvent event) {
  if (FindGameManager() && FindGameManager()->_FeelPlayer) FindGameManager()->_FeelPlayer->Play(event);
}
