// Chooses the interface language among the localization service's locales and stores the
// choice; the sixteen buttons of the menu's language panel call ClickButton0 … ClickButton15.
// At start the stored choice is selected; without one (a first start, or a stored value that is
// no position of the list, which is logged) the locale nearest to the system's languages is.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Localization.h"

class LanguageManager : public engine::Cloneable<LanguageManager> {
 public:
  static constexpr int kLanguageButtons = 16;

  std::shared_ptr<engine::AsyncOperation> m_InitializeOperation;
  std::optional<engine::Locale> _chineseLocale;
  std::optional<engine::Locale> _englishLocale;
  int32_t _nLanguageIndex = 3;

  void Awake() override;
  void Start() override;
  void InitializeCompleted(engine::AsyncOperation& obj);

  // Selects position N, hides the language panel, stores N under "LanguageIndex" and saves.
  void ClickButton(int32_t n);
  void ClickButton0() { ClickButton(0); }
  void ClickButton1() { ClickButton(1); }
  void ClickButton2() { ClickButton(2); }
  void ClickButton3() { ClickButton(3); }
  void ClickButton4() { ClickButton(4); }
  void ClickButton5() { ClickButton(5); }
  void ClickButton6() { ClickButton(6); }
  void ClickButton7() { ClickButton(7); }
  void ClickButton8() { ClickButton(8); }
  void ClickButton9() { ClickButton(9); }
  void ClickButton10() { ClickButton(10); }
  void ClickButton11() { ClickButton(11); }
  void ClickButton12() { ClickButton(12); }
  void ClickButton13() { ClickButton(13); }
  void ClickButton14() { ClickButton(14); }
  void ClickButton15() { ClickButton(15); }
  // The k-th entry is the handler of the k-th language button.
  using Handler = void (LanguageManager::*)();
  static const std::array<Handler, kLanguageButtons> kClickButtons;

  void SwitchChinese();
  void SwitchEnglish();
  void SwitchChinese1();
  void SwitchEnglish1();
};
