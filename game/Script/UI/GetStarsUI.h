// How stars are earned, opened by every "Get stars" and "+" button: finishing levels and the
// daily reward, whose state it shows and which it collects when today's is still there. There
// is nothing to buy.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class GetStarsUI : public engine::Cloneable<GetStarsUI> {
 public:
  void Start() override;

 private:
  engine::Ref<engine::Text> _TextDaily;
  engine::Ref<engine::Button> _BtnCollect;
  engine::Ref<engine::Button> _BtnClose;

  void ShowDailyReward();
  void OnCollectButton();
};
