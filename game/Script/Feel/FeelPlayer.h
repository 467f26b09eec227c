// The sounds and buzzes of play: a short effect, and on phones a short buzz, when a block is
// picked up, placed, turned or refused, when a level is complete and when a star is earned.
// Each follows its own switch and the effect volume. The state dump's "lastEffect" names the
// last effect asked of the sound backend (headless runs play none), or null.
#pragma once

#include <optional>

#include "engine/Component.h"

enum class FeelEvent { PickUp, Place, Turn, NoFit, LevelComplete, StarEarned };

class FeelPlayer : public engine::Cloneable<FeelPlayer> {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Play(FeelEvent event);
  std::optional<FeelEvent> lastEffect() const { return lastEffect_; }

 private:
  std::optional<FeelEvent> lastEffect_;
};

// Through the game's feel player; nothing in a scene without one.
void PlayFeel(FeelEvent event);
