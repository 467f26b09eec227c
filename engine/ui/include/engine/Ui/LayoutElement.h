// Sizes an object asks of the layout group above it. -1 leaves a value unset (the object's own
// content decides); `ignoreLayout` takes the object out of the group's layout.
#pragma once

#include "engine/Component.h"

namespace engine {

class LayoutElement : public Cloneable<LayoutElement> {
 public:
  bool ignoreLayout() const { return ignoreLayout_; }
  float minWidth() const { return minWidth_; }
  float minHeight() const { return minHeight_; }
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }
  float flexibleWidth() const { return flexibleWidth_; }
  float flexibleHeight() const { return flexibleHeight_; }

  void SetIgnoreLayout(bool ignore);
  void SetMinWidth(float v);
  void SetMinHeight(float v);
  void SetPreferredWidth(float v);
  void SetPreferredHeight(float v);
  void SetFlexibleWidth(float v);
  void SetFlexibleHeight(float v);

 private:
  void Set(float& field, float v);

  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

}  // namespace engine
