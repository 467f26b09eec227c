// How an object sits on a compact screen (a phone held sideways), where the regular layout's
// controls would be too small for a finger: its anchors, pivot, position, size and scale there.
// The form that suits the canvas's screen is applied when the object wakes, when it is enabled
// and whenever the screen changes between compact and regular.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

class CompactForm : public engine::Cloneable<CompactForm> {
 public:
  struct Form {
    engine::Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    float scale = 1;
  };
  Form regular;
  Form compact;
  // An object with a vertical and a grid layout group lays its children out in the grid on a
  // compact screen and in the column elsewhere.
  bool gridWhenCompact = false;

  // The form the object has now, the one a regular screen gets.
  static Form Current(const engine::RectTransform& rect);

  void Awake() override { Apply(); }
  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }
  // Applies the form for the screen as it is now, also when the forms were just changed.
  void Reapply() {
    appliedCompact_.reset();
    Apply();
  }

 private:
  void Apply();
  std::optional<bool> appliedCompact_;
};
