/*
 * Turns presses, keys and typed text into edits of buffer_, which holds the real text and caret;
 * ShowText and ShowMarks only copy them to the text component. ActivateInputField starts an edit,
 * Update applies each frame's input during it, and EndEdit finishes it. All three test focused_
 * first, so a repeated start or end does nothing. After a change the new text is shown before
 * onValueChanged is called.
 */
#include "engine/Ui/InputField.h"

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Ui/EventSystem.h"

namespace engine {
namespace {

Platform* CurrentPlatform() {
  Engine* engine = Engine::Current();
  return engine ? &engine->platform() : nullptr;
}

void SetPlatformTextInput(bool active) {
  if (Platform* platform = CurrentPlatform()) platform->SetTextInputActive(active);
}

}  // namespace

void InputField::SetText(std::string text) { Set(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
  const std::string before = buffer_.text();
  // The limits apply in Assign, so the comparison below uses what the buffer kept, not what was
  // passed in.
  buffer_.Assign(text, limits());
  ShowMarks();
  if (buffer_.text() == before) return;
  ShowText();
  if (notify) onValueChanged.InvokeFor(*this, "onValueChanged", buffer_.text());
}

void InputField::ShowText() const {
  if (Text* t = textComponent.Get()) t->SetText(buffer_.text());
  // The placeholder is hidden through its fade alone; its colour stays as it was set.
  if (Graphic* p = placeholder.Get()) p->SetFadeAlpha(buffer_.text().empty() ? 1.0f : 0.0f);
}

void InputField::ShowMarks() const {
  Text* t = textComponent.Get();
  if (!t) return;
  Text::EditMarks marks;
  // Without focus the marks go out with no caret or selection filled in, replacing those shown
  // before.
  if (focused_) {
    if (caretShown_ && !buffer_.HasSelection()) marks.caret = buffer_.caret();
    marks.selectionBegin = buffer_.selectionBegin();
    marks.selectionEnd = buffer_.selectionEnd();
  }
  t->SetEditMarks(marks);
}

// The caret shows at once and then blinks on a timer, so a focused field wakes an idle game
// only when the caret turns. A selection shows no caret, and needs no timer.
void InputField::RestartCaret() {
  Scene* scene = gameObject().scene();
  // A timer left running would start a second chain of blinks, and the two would turn the caret at
  // uneven times.
  if (scene) scene->timers().Cancel(blinkTimer_);
  blinkTimer_ = 0;
  caretShown_ = true;
  ShowMarks();
  if (!buffer_.HasSelection()) ScheduleBlink();
}

void InputField::ScheduleBlink() {
  Scene* scene = gameObject().scene();
  if (!scene) return;
  // The callback may run after the field is gone, so it holds a Ref and tests it first. Each blink
  // schedules the next, and the chain ends by itself once focus is lost.
  const Ref<InputField> self(this);
  blinkTimer_ = scene->timers().After(kCaretBlinkSeconds, [self] {
    if (!self || !self->focused_) return;
    self->caretShown_ = !self->caretShown_;
    self->ShowMarks();
    self->ScheduleBlink();
  });
}

void InputField::StopCaret() {
  if (Scene* scene = gameObject().scene()) scene->timers().Cancel(blinkTimer_);
  blinkTimer_ = 0;
  caretShown_ = false;
  ShowMarks();
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled()) return;
  focused_ = true;
  // Kept for Escape, which puts this text back.
  textWhenFocused_ = buffer_.text();
  buffer_.MoveEnd(false);
  RestartCaret();
  // Update ends the edit as soon as another object is selected, so the field has to take the
  // selection along with the focus.
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
  SetPlatformTextInput(true);
}

void InputField::DeactivateInputField() { EndEdit(false); }

void InputField::EndEdit(bool restore) {
  if (!focused_) return;
  // Cleared before anything else, so a listener that ends the edit again returns at once.
  focused_ = false;
  StopCaret();
  SetPlatformTextInput(false);
  // After a press elsewhere the selection already belongs to another object and must stay there.
  if (EventSystem* events = EventSystem::current(); events && events->currentSelectedGameObject() == &gameObject())
    events->SetSelectedGameObject(nullptr);
  // Going through SetText tells listeners of the restored text before onEndEdit, if it differs.
  if (restore) SetText(textWhenFocused_);
  onEndEdit.InvokeFor(*this, "onEndEdit", buffer_.text());
}

void InputField::PlaceCaretAt(Vector2 screenPosition, bool extend) {
  Text* t = textComponent.Get();
  Platform* platform = CurrentPlatform();
  Renderer* renderer = platform ? platform->renderer() : nullptr;
  if (!t || !renderer) return;
  buffer_.MoveTo(t->CaretIndexAt(*renderer, t->transform().worldRect(), screenPosition.x), extend);
  RestartCaret();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  ActivateInputField();
  // Activation is refused for an inactive field, hence the second test. It also puts the caret at
  // the end, so the press has to place it afterwards.
  if (focused_) PlaceCaretAt(eventData.position, false);
}

// Focus came with the press; a click has nothing left to do, but is taken so that a click on
// the field does not reach what lies behind it.
void InputField::OnPointerClick(PointerEventData&) {}

// The press placed the anchor; dragging moves the caret away from it.
void InputField::OnBeginDrag(PointerEventData& eventData) { OnDrag(eventData); }

void InputField::OnDrag(PointerEventData& eventData) {
  if (focused_) PlaceCaretAt(eventData.position, true);
}

// Sets changed when the text was altered but never clears it, so several keys can add up to one
// notice. A key that is not handled returns early and leaves the blinking alone.
void InputField::ApplyKey(const KeyChord& key, bool& changed) {
  const bool shift = key.modifiers & kShift;
  const int mods = key.modifiers;
  Platform* platform = CurrentPlatform();
  if (key.name == "Left") {
    buffer_.MoveLeft(shift);
  } else if (key.name == "Right") {
    buffer_.MoveRight(shift);
  } else if (key.name == "Home") {
    buffer_.MoveHome(shift);
  } else if (key.name == "End") {
    buffer_.MoveEnd(shift);
  } else if (key.name == "Backspace") {
    changed |= buffer_.Backspace();
  } else if (key.name == "Delete") {
    changed |= buffer_.Delete();
  } else if (key.name == "A" && mods == kCtrl) {
    buffer_.SelectAll();
  } else if ((key.name == "C" || key.name == "X") && mods == kCtrl) {
    // Without a selection, copy and cut leave the clipboard as it is.
    if (!buffer_.HasSelection() || !platform) return;
    platform->SetClipboardText(std::string(buffer_.SelectedText()));
    if (key.name == "X") changed |= buffer_.DeleteSelection();
  } else if (key.name == "V" && mods == kCtrl) {
    if (platform) changed |= buffer_.Insert(platform->ClipboardText(), limits());
  } else {
    return;
  }
  RestartCaret();
}

void InputField::Update() {
  if (!focused_) return;
  // A press elsewhere selected something else.
  EventSystem* events = EventSystem::current();
  if (events && events->currentSelectedGameObject() != &gameObject()) {
    EndEdit(false);
    return;
  }
  // Keys and typing in the order they came.
  const InputFrame& frame = Input::Current();
  const std::string_view typed = frame.text;
  size_t typedUpTo = 0;
  bool changed = false;
  // Inserts the typed text up to an offset, starting where the last call stopped. With "abc" typed
  // and a Backspace after two characters, "ab" goes in, "b" is deleted, then "c" follows, leaving
  // "ac".
  const auto type = [&](size_t upTo) {
    if (upTo <= typedUpTo) return;
    changed |= buffer_.Insert(typed.substr(typedUpTo, upTo - typedUpTo), limits());
    typedUpTo = upTo;
    RestartCaret();
  };
  // Edits of one frame are gathered into a single onValueChanged.
  const auto showChange = [&] {
    if (!changed) return;
    changed = false;
    ShowText();
    onValueChanged.InvokeFor(*this, "onValueChanged", buffer_.text());
  };
  for (const KeyChord& key : frame.keysDown) {
    type(std::min(key.textBefore, typed.size()));
    const bool escape = key.name == "Escape";
    if (escape || key.name == "Return" || key.name == "Keypad Enter") {
      // Listeners hear of the pending change before the edit ends. Whatever keys and text are left
      // in this frame are dropped.
      showChange();
      EndEdit(escape);
      return;
    }
    ApplyKey(key, changed);
  }
  type(typed.size());
  showChange();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Keeps the text, stops the blink timer and turns platform text input off.
  EndEdit(false);
}

void InputField::VisitReferences(ReferenceVisitor& visit) {
  Selectable::VisitReferences(visit);
  visit(textComponent);
  visit(placeholder);
}

}  // namespace engine
