// A one-line text field. A press focuses it, places the caret and asks the platform for text
// input (phones show their keyboard); dragging across the text selects. While focused the
// caret blinks and the keys edit as on any desktop: Left, Right, Home and End move the caret
// (with Shift they select), Backspace and Delete remove the selection or the character at the
// caret, typing replaces the selection, Ctrl+A selects everything, Ctrl+X, Ctrl+C and Ctrl+V
// cut, copy and paste through the platform's clipboard. Return ends the edit, Escape ends it
// restoring the text it had when focused, and a press elsewhere ends it too.
// Every change invokes `onValueChanged`, every end of an edit `onEndEdit`.
#pragma once

#include <string>

#include "engine/Input.h"
#include "engine/Timers.h"
#include "engine/Ui/Event.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/TextEditBuffer.h"

namespace engine {

class InputField : public Cloneable<InputField, Selectable>,
                   public PointerClickHandler,
                   public BeginDragHandler,
                   public DragHandler {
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
        buffer_(other.buffer_) {
    buffer_.MoveEnd(false);
  }

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;  // shown while the text is empty
  int characterLimit = 0;    // characters (not bytes); 0: no limit
  InputContentType contentType = InputContentType::Standard;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return buffer_.text(); }
  // The text is filtered like typing: content type and character limit apply.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // The caret and the selection (anchor to caret), byte offsets into the text.
  const TextEditBuffer& editing() const { return buffer_; }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void VisitReferences(ReferenceVisitor& visit) override;

 private:
  TextLimits limits() const { return {characterLimit, contentType}; }
  void Set(std::string text, bool notify);
  // Applies a key that edits or moves the caret; `changed` is set when the text changed.
  void ApplyKey(const KeyChord& key, bool& changed);
  void PlaceCaretAt(Vector2 screenPosition, bool extend);
  void EndEdit(bool restore);
  void ShowText() const;
  void ShowMarks() const;
  void RestartCaret();
  void ScheduleBlink();
  void StopCaret();

  TextEditBuffer buffer_;
  std::string textWhenFocused_;
  bool focused_ = false;
  bool caretShown_ = false;
  Timers::Id blinkTimer_ = 0;
};

}  // namespace engine
