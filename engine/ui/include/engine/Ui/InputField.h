// A one-line text field. A click focuses it and asks the platform for text input (phones show
// their keyboard); typed text is appended, Backspace removes the last character, Return ends
// the edit, Escape ends it restoring the text it had when focused. A press elsewhere ends it too.
// Every change invokes `onValueChanged`, every end of an edit `onEndEdit`.
#pragma once

#include <string>

#include "engine/Timers.h"
#include "engine/Ui/Event.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/Text.h"

namespace engine {

enum class InputContentType { Standard, IntegerNumber };

class InputField : public Cloneable<InputField, Selectable>, public PointerClickHandler {
 public:
  using ContentType = InputContentType;
  static constexpr double kCaretBlinkSeconds = 0.5;

  InputField() = default;
  // A copy starts without focus.
  InputField(const InputField& other)
      : Cloneable(other),
        textComponent(other.textComponent),
        placeholder(other.placeholder),
        characterLimit(other.characterLimit),
        contentType(other.contentType),
        text_(other.text_) {}

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the text is empty
  int characterLimit = 0;    // characters (not bytes); 0: no limit
  InputContentType contentType = InputContentType::Standard;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // The text is filtered like typing: content type and character limit apply.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void VisitReferences(ReferenceVisitor& visit) override;

 private:
  void Set(std::string text, bool notify);
  void Append(std::string_view typed);
  void EndEdit(bool restore);
  void ShowText() const;
  void ShowCaret(bool visible) const;
  void RestartCaret();
  void ScheduleBlink();
  void StopCaret();

  std::string text_;
  std::string textWhenFocused_;
  bool focused_ = false;
  bool caretShown_ = false;
  Timers::Id blinkTimer_ = 0;
};

}  // namespace engine
