#include "engine/Ui/InputField.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Ui/EventSystem.h"

namespace engine {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CountCharacters(std::string_view s) {
  int n = 0;
  for (char c : s) n += IsContinuationByte(c) ? 0 : 1;
  return n;
}

void SetPlatformTextInput(bool active) {
  if (Engine* engine = Engine::Current()) engine->platform().SetTextInputActive(active);
}

}  // namespace

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
  std::string before = std::move(text_);
  text_.clear();
  Append(text);
  if (text_ == before) return;
  ShowText();
  if (notify) onValueChanged.InvokeFor(*this, "onValueChanged", text_);
}

// Adds `typed` character by character, keeping what the content type and the limit allow.
void InputField::Append(std::string_view typed) {
  int count = CountCharacters(text_);
  for (size_t i = 0; i < typed.size();) {
    size_t len = 1;
    while (i + len < typed.size() && IsContinuationByte(typed[i + len])) ++len;
    std::string_view ch = typed.substr(i, len);
    i += len;
    if (characterLimit > 0 && count >= characterLimit) break;
    const unsigned char first = static_cast<unsigned char>(ch[0]);
    if (first < 0x20 || first == 0x7F) continue;  // control characters, newlines included
    if (contentType == InputContentType::IntegerNumber) {
      const bool digit = first >= '0' && first <= '9';
      const bool leadingMinus = first == '-' && text_.empty();
      if (!digit && !leadingMinus) continue;
    }
    text_ += ch;
    ++count;
  }
}

void InputField::ShowText() const {
  if (Text* t = textComponent.Get()) t->SetText(text_);
  if (Graphic* p = placeholder.Get()) p->SetFadeAlpha(text_.empty() ? 1.0f : 0.0f);
}

void InputField::ShowCaret(bool visible) const {
  if (Text* t = textComponent.Get()) t->SetCaretVisible(visible);
}

// The caret shows at once and then blinks on a timer, so a focused field wakes an idle game
// only when the caret turns.
void InputField::RestartCaret() {
  caretShown_ = true;
  ShowCaret(true);
  ScheduleBlink();
}

void InputField::ScheduleBlink() {
  Scene* scene = gameObject().scene();
  if (!scene) return;
  scene->timers().Cancel(blinkTimer_);
  const Ref<InputField> self(this);
  blinkTimer_ = scene->timers().After(kCaretBlinkSeconds, [self] {
    if (!self || !self->focused_) return;
    self->caretShown_ = !self->caretShown_;
    self->ShowCaret(self->caretShown_);
    self->ScheduleBlink();
  });
}

void InputField::StopCaret() {
  if (Scene* scene = gameObject().scene()) scene->timers().Cancel(blinkTimer_);
  blinkTimer_ = 0;
  ShowCaret(false);
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled()) return;
  focused_ = true;
  textWhenFocused_ = text_;
  RestartCaret();
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
  SetPlatformTextInput(true);
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool restore) {
  if (!focused_) return;
  focused_ = false;
  StopCaret();
  SetPlatformTextInput(false);
  if (EventSystem* events = EventSystem::current(); events && events->currentSelectedGameObject() == &gameObject())
    events->SetSelectedGameObject(nullptr);
  if (restore) SetText(textWhenFocused_);
  onEndEdit.InvokeFor(*this, "onEndEdit", text_);
}

void InputField::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) ActivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  // A press elsewhere selected something else.
  EventSystem* events = EventSystem::current();
  if (events && events->currentSelectedGameObject() != &gameObject()) {
    EndEdit(false);
    return;
  }
  if (Input::GetKeyDown("Escape")) {
    EndEdit(true);
    return;
  }
  bool changed = false;
  if (const std::string& typed = Input::inputString(); !typed.empty()) {
    const size_t before = text_.size();
    Append(typed);
    changed = text_.size() != before;
  }
  if (Input::GetKeyDown("Backspace") && !text_.empty()) {
    size_t cut = text_.size() - 1;
    while (cut > 0 && IsContinuationByte(text_[cut])) --cut;
    text_.erase(cut);
    changed = true;
  }
  if (changed) {
    ShowText();
    RestartCaret();
    onValueChanged.InvokeFor(*this, "onValueChanged", text_);
  }
  if (Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter")) {
    EndEdit(false);
  }
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  EndEdit(false);
}

void InputField::VisitReferences(ReferenceVisitor& visit) {
  Selectable::VisitReferences(visit);
  visit(textComponent);
  visit(placeholder);
}

}  // namespace engine
