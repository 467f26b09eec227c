// Keeps the engine in step with the stored comfort settings: applies them when the scene is
// made (before its first frame) and whenever the settings screen changes one, and hands the
// engine back its defaults when the game ends. The state dump's "settings" shows them.
#pragma once

#include "engine/Component.h"

class ComfortKeeper : public engine::Cloneable<ComfortKeeper> {
 public:
  void Awake() override;
  void OnDestroy() override;

  // Reads the stored settings and applies them all, the list's side included.
  static void Apply();
};
