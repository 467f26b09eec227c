// Widgets driven by injected input: buttons' tints, toggles, sliders, drop-downs, input fields
// and scroll views.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/StateDump.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/ToggleGroup.h"
#include "support/UiScene.h"

using namespace engine;
using testsupport::UiScene;

namespace {

// Each test gets a fresh fixture object and so a scene of its own: nothing a test presses, focuses
// or scrolls carries over. A test builds its widgets through ui, injects input through rt, and
// steps frames before it reads the outcome.
class WidgetsTest : public ::testing::Test {
 protected:
  UiScene ui;
  // Must stay below ui: members are initialised in declaration order, and this reference is bound
  // by a call on ui.
  HeadlessRuntime& rt = ui.runtime();
};

TEST_F(WidgetsTest, ButtonTintFollowsHoverPressAndInteractability) {
  Button* button = nullptr;
  Image* image = nullptr;
  ui.Build([&](GameObject& canvas) {
    GameObject& o = UiScene::Box(canvas, "Button", {100, 100, 200, 100});
    image = o.GetComponent<Image>();
    button = o.AddComponent<Button>();
  });
  const Vector2 at = UiScene::Centre(button->gameObject());
  EXPECT_EQ(image->tint(), button->colors.normalColor);
  rt.MoveTo(at);
  rt.Step();
  EXPECT_EQ(image->tint(), button->colors.highlightedColor);
  rt.Press(at);
  rt.Step();
  EXPECT_EQ(image->tint(), button->colors.pressedColor);
  // The pointer is still over the button after the release, so the tint falls back to highlighted
  // and not to normal.
  rt.Release(at);
  rt.Step();
  EXPECT_EQ(image->tint(), button->colors.highlightedColor);
  // No Step follows before the next check: the disabled tint has to be in place as soon as the
  // setter returns.
  button->SetInteractable(false);
  EXPECT_EQ(image->tint(), button->colors.disabledColor);
  rt.Press(at);
  rt.Step();
  EXPECT_EQ(image->tint(), button->colors.disabledColor) << "a disabled button shows no press";
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndGroupKeepsOneOn) {
  Toggle *first = nullptr, *second = nullptr;
  Image* check = nullptr;
  std::vector<bool> changes;
  ui.Build([&](GameObject& canvas) {
    auto* group = canvas.AddComponent<ToggleGroup>();
    first = UiScene::Box(canvas, "First", {100, 100, 100, 100}).AddComponent<Toggle>();
    check = UiScene::Box(first->gameObject(), "Checkmark", {20, 20, 60, 60}).GetComponent<Image>();
    // The checkmark covers 20 to 80 of the 100-wide toggle in both directions, so the middle,
    // where the clicks land, is under it. Taking it out of hit testing leaves those clicks to the
    // toggle's own box.
    check->raycastTarget = false;
    first->graphic = check;
    second = UiScene::Box(canvas, "Second", {300, 100, 100, 100}).AddComponent<Toggle>();
    // Added before the toggles join the group, so a change caused by joining would show up in the
    // list as well.
    first->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    first->SetGroup(group);
    second->SetGroup(group);
  });
  EXPECT_EQ(check->fadeAlpha(), 0) << "off: the checkmark is hidden";
  rt.Click(UiScene::Centre(first->gameObject()));
  EXPECT_TRUE(first->isOn());
  EXPECT_EQ(check->fadeAlpha(), 1);
  rt.Click(UiScene::Centre(first->gameObject()));
  EXPECT_TRUE(first->isOn()) << "the group keeps its one toggle on";
  rt.Click(UiScene::Centre(second->gameObject()));
  EXPECT_TRUE(second->isOn());
  EXPECT_FALSE(first->isOn());
  // True comes from the first click, false from the second toggle taking over. The click that the
  // group overruled in between adds no entry.
  EXPECT_EQ((std::vector<bool>{true, false}), changes);

  // Silent towards listeners, but the group rule still runs: the other toggle goes off and the
  // list keeps its two entries.
  first->SetIsOnWithoutNotify(true);
  EXPECT_EQ(changes.size(), 2u);
  EXPECT_FALSE(second->isOn());
}

TEST_F(WidgetsTest, SliderFollowsPressAndDragClampedAndRounded) {
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> values;
  ui.Build([&](GameObject& canvas) {
    GameObject& o = UiScene::Box(canvas, "Slider", {100, 100, 400, 40});
    slider = o.AddComponent<Slider>();
    GameObject& area = UiScene::Box(o, "Fill Area", {0, 0, 400, 40}, false);
    // The fill has no width of its own, so what it covers comes from its anchors. The slider moves
    // anchorMax.x, which is what the test reads.
    fill = &UiScene::Box(area, "Fill", {0, 0, 0, 40}).transform();
    slider->fillRect = fill;
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(10);
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  });
  const Rect r = slider->transform().worldRect();
  // 0.76 of the width on a range of 0 to 10 is 7.6, which whole numbers round to 8. The fill
  // follows the rounded value, 8 / 10 = 0.8, and not the pointer's 0.76.
  rt.Press({r.x + r.width * 0.76f, r.center().y});
  rt.Step();
  EXPECT_EQ(slider->value(), 8);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
  // Moving with the button held is the drag. The target lies 300 left of the slider, so the raw
  // value would be negative and is clamped to 0.
  rt.MoveTo({r.x - 300, r.center().y});
  rt.Step();
  rt.Release({r.x - 300, r.center().y});
  rt.Step();
  EXPECT_EQ(slider->value(), 0) << "dragged past the left end";
  // One entry per change of value: the release at the same place repeats 0 and reports nothing.
  EXPECT_EQ((std::vector<float>{8, 0}), values);
  // The silent setter clamps too: 25 becomes the maximum, 10, and the list does not grow.
  slider->SetValueWithoutNotify(25);
  EXPECT_EQ(slider->value(), 10);
  EXPECT_EQ(values.size(), 2u);
}

TEST_F(WidgetsTest, DropdownOpensAListAboveEverythingAndChoosingSetsTheValue) {
  Dropdown* dropdown = nullptr;
  Text* caption = nullptr;
  std::vector<int> chosen;
  ui.Build([&](GameObject& canvas) {
    GameObject& o = UiScene::Box(canvas, "Dropdown", {100, 700, 300, 60});
    dropdown = o.AddComponent<Dropdown>();
    caption = UiScene::Box(o, "Label", {0, 0, 300, 60}, false).AddComponent<Text>();
    dropdown->captionText = caption;
    dropdown->AddOptions(std::vector<std::string>{"Level", "Size", "Quality"});
    dropdown->onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    // Something drawn later that the open list must still cover.
    UiScene::Box(canvas, "Cover", {0, 0, 1920, 700});
  });
  EXPECT_EQ(caption->text(), "Level");
  rt.Click(UiScene::Centre(dropdown->gameObject()));
  ASSERT_TRUE(dropdown->IsExpanded());
  // Items are named by index and option text, so both are part of the path and must match the
  // options added above.
  GameObject* item = dropdown->listObject()->FindChild("Panel/Content/Item 2: Quality");
  ASSERT_NE(item, nullptr);
  const Rect itemRect = item->transform().worldRect();
  // World y grows upward and the field's bottom edge is at 700. Item 0 spans 700 to 640, item 1
  // spans 640 to 580, so the top of item 2 is at 580.
  EXPECT_NEAR(itemRect.yMax(), 700 - 2 * 60, 0.01) << "items hang below the field, one field-height each";

  // This point also lies within "Cover", which reaches from 0 to 700 and is drawn later than the
  // field. The click chooses the item only if the open list is above it.
  rt.Click(itemRect.center());
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(caption->text(), "Quality");
  EXPECT_EQ(chosen, std::vector<int>{2});

  rt.Click(UiScene::Centre(dropdown->gameObject()));
  // The point is above "Cover" and outside both the field and its list, so the click has nothing
  // to choose and the value stays as it was.
  rt.Click({1800, 1000});
  EXPECT_FALSE(dropdown->IsExpanded()) << "a click beside the list closes it";
  EXPECT_EQ(dropdown->value(), 2);
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2) << "clamped to the last option";
}

TEST_F(WidgetsTest, DropdownNearTheBottomOpensUpwardAndScrollsALongList) {
  Dropdown* dropdown = nullptr;
  ui.Build([&](GameObject& canvas) {
    // The field spans 100 to 160 in height. Thirty items of 60 need 1800, while there is 100 below
    // and 1080 - 160 = 920 above, so the list opens upward and has to scroll.
    dropdown = UiScene::Box(canvas, "DropdownItemName", {100, 100, 300, 60}).AddComponent<Dropdown>();
    for (int i = 0; i < 30; ++i) dropdown->AddOptions(std::vector<std::string>{"Kind " + std::to_string(i)});
  });
  rt.Click(UiScene::Centre(dropdown->gameObject()));
  ASSERT_TRUE(dropdown->IsExpanded());
  const Rect panel = dropdown->listObject()->FindChild("Panel")->transform().worldRect();
  EXPECT_NEAR(panel.y, 160, 0.01) << "above the field";
  EXPECT_NEAR(panel.yMax(), 1080, 0.01) << "as tall as the room there";
  GameObject* last = dropdown->listObject()->FindChild("Panel/Content/Item 29: Kind 29");
  ASSERT_NE(last, nullptr);
  // The wheel acts on what is under the pointer, so the pointer goes over the panel first.
  rt.MoveTo(panel.center());
  // Far more than the list needs; the scroll stops where the last item's bottom edge meets the
  // panel's.
  rt.Wheel(-100);
  rt.Step();
  const Rect lastRect = last->transform().worldRect();
  EXPECT_NEAR(lastRect.y, panel.y, 0.01) << "scrolled to the end";
  // The click uses the item's place after scrolling, so hit testing has to follow the moved
  // content.
  rt.Click(lastRect.center());
  EXPECT_EQ(dropdown->value(), 29);
}

class InputFieldTest : public WidgetsTest {
 protected:
  InputField* field = nullptr;
  Text* text = nullptr;
  Image* placeholder = nullptr;
  // Every text reported by the field's two events, in order, so tests can check how often an event
  // fired as well as what it carried.
  std::vector<std::string> changed, ended;

  void SetUp() override {
    ui.Build([&](GameObject& canvas) {
      GameObject& o = UiScene::Box(canvas, "InputFieldSaveName", {100, 100, 400, 60});
      field = o.AddComponent<InputField>();
      text = UiScene::Box(o, "Text", {0, 0, 400, 60}, false).AddComponent<Text>();
      placeholder = UiScene::Box(o, "Placeholder", {0, 0, 400, 60}).GetComponent<Image>();
      field->textComponent = text;
      field->placeholder = placeholder;
      field->onValueChanged.AddListener([&](const std::string& s) { changed.push_back(s); });
      field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
      // Spans 800 to 1000 across and 100 to 300 up: a target away from the field for the press
      // that ends an edit.
      UiScene::Box(canvas, "Elsewhere", {800, 100, 200, 200});
    });
  }
  // The scene outlives the lists above: a field still focused at teardown ends its edit.
  void TearDown() override {
    field->onValueChanged.RemoveAllListeners();
    field->onEndEdit.RemoveAllListeners();
  }
  // Click carries the press through by itself: tests read isFocused() straight after this without
  // a Step. The pointer stays over the field afterwards.
  void Focus() { rt.Click(UiScene::Centre(field->gameObject())); }
};

TEST_F(InputFieldTest, TypingEditsTheTextAndReturnEndsTheEdit) {
  // Text typed without focus is dropped and not kept for later; otherwise it would turn up in
  // front of what is typed after Focus().
  rt.Text("ab");
  rt.Step();
  EXPECT_EQ(field->text(), "") << "no focus, no typing";
  Focus();
  ASSERT_TRUE(field->isFocused());
  rt.Text("abé");
  rt.Step();
  // Removes the whole "é", which is two bytes in UTF-8. Taking one byte would leave broken text
  // behind.
  rt.Key("Backspace");
  rt.Step();
  rt.Text("c");
  rt.Step();
  EXPECT_EQ(field->text(), "abc");
  EXPECT_EQ(text->text(), "abc");
  EXPECT_EQ(placeholder->fadeAlpha(), 0);
  // Three characters typed in one frame make one change, so the first entry is "abé" and not "a".
  EXPECT_EQ(changed, (std::vector<std::string>{"abé", "ab", "abc"}));
  rt.Key("Return");
  rt.Step();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"abc"});
}

TEST_F(InputFieldTest, EscapeRestoresAndAPressElsewhereEndsTheEdit) {
  field->SetTextWithoutNotify("Level");
  // The text at this moment is what Escape brings back: "Level12" returns to "Level".
  Focus();
  rt.Text("12");
  rt.Step();
  rt.Key("Escape");
  rt.Step();
  EXPECT_EQ(field->text(), "Level");
  Focus();
  rt.Text("X");
  rt.Step();
  rt.Click({900, 200});
  EXPECT_FALSE(field->isFocused());
  // Escape ends the edit too and reports the restored text. The press elsewhere keeps what was
  // typed and reports that.
  EXPECT_EQ(ended, (std::vector<std::string>{"Level", "LevelX"}));
}

TEST_F(InputFieldTest, ContentTypeAndLimitFilterTypedAndSetText) {
  field->contentType = InputContentType::IntegerNumber;
  field->characterLimit = 3;
  Focus();
  // Characters are judged one by one: "-" and "4" are kept, "a" is dropped, "2" fills the limit of
  // three, then "x" and "7" are refused. A dropped character uses up no room.
  rt.Text("-4a2x7");
  rt.Step();
  EXPECT_EQ(field->text(), "-42");
  // Text set from code passes the same filter: the minus is refused because it is not in front,
  // and "123" fills the limit, so "45" is cut.
  field->SetText("1-2345");
  EXPECT_EQ(field->text(), "123");
}

// The caret turns on a timer: between turns an idle game has nothing due and can sleep.
TEST_F(InputFieldTest, TheCaretBlinksOnATimerAndTypingShowsItAgain) {
  engine::Engine& engine = rt.engine();
  // The result is optional: no value means that nothing is waiting on a timer.
  EXPECT_FALSE(engine.SecondsUntilDue());
  Focus();
  EXPECT_TRUE(text->caretVisible());
  // An assertion and not an expectation, because the next line dereferences the value.
  ASSERT_TRUE(engine.SecondsUntilDue());
  EXPECT_GT(*engine.SecondsUntilDue(), 0.4);
  rt.Step(30);  // half a second
  EXPECT_FALSE(text->caretVisible());
  // Typing shows the caret at once and restarts the blink, so the next turns come 30 and 60 frames
  // after this one.
  rt.Text("a");
  rt.Step();
  EXPECT_TRUE(text->caretVisible());
  rt.Step(30);
  EXPECT_FALSE(text->caretVisible());
  rt.Step(30);
  EXPECT_TRUE(text->caretVisible());
  rt.Key("Ctrl+A");
  rt.Step();
  EXPECT_FALSE(text->caretVisible());
  EXPECT_FALSE(engine.SecondsUntilDue()) << "a selection shows no caret and needs no timer";
  // Collapses the selection, which brings the caret back, visible from the start, together with
  // its timer.
  rt.Key("Right");
  rt.Step();
  EXPECT_TRUE(text->caretVisible());
  EXPECT_TRUE(engine.SecondsUntilDue());
  rt.Key("Return");
  rt.Step();
  EXPECT_FALSE(text->caretVisible());
  EXPECT_FALSE(engine.SecondsUntilDue()) << "no blink left waiting once the edit ends";
}

// The field's text with its marks: "|" the caret, "^" the anchor of a selection.
std::string Marked(const InputField& field) {
  const TextEditBuffer& e = field.editing();
  std::string s = field.text();
  if (e.HasSelection()) {
    // The later mark goes in first, so the byte offset of the earlier one still holds. With "abc",
    // caret 1 and anchor 3, "^" at 3 gives "abc^", then "|" at 1 gives "a|bc^".
    s.insert(e.caret() > e.anchor() ? e.caret() : e.anchor(), e.caret() > e.anchor() ? "|" : "^");
    s.insert(e.caret() > e.anchor() ? e.anchor() : e.caret(), e.caret() > e.anchor() ? "^" : "|");
  } else {
    s.insert(e.caret(), "|");
  }
  return s;
}

// One row of the table below. The last two fields have defaults, so a row can stop after the
// expected text.
struct EditCase {
  const char* name;
  std::string start;
  std::vector<std::string> input;  // "text …" types, anything else is a key chord
  std::string expected;            // marked as by Marked()
  TextLimits limits{};
  bool oneFrame = false;           // all input arrives in one frame
};

// Each case focuses the field (caret at the end) and gives it the input, a frame for each.
TEST_F(InputFieldTest, KeysMoveTheCaretSelectAndEditByWholeCharacters) {
  // At most three characters, and only those of a whole number.
  constexpr TextLimits kNumber{3, InputContentType::IntegerNumber};
  const std::vector<EditCase> cases = {
      {"arrows then backspace", "abc", {"Left", "Left", "Backspace"}, "|bc"},
      {"home then delete", "abc", {"Home", "Delete"}, "|bc"},
      {"typing at the caret", "abc", {"Home", "Right", "text X"}, "aX|bc"},
      {"backspace at the start, delete at the end", "ab", {"Delete", "Home", "Backspace"}, "|ab"},
      {"shift extends", "abc", {"Shift+Left", "Shift+Left"}, "a|bc^"},
      {"shift back shrinks", "abc", {"Home", "Shift+End", "Shift+Left"}, "^ab|c"},
      {"a move collapses to the near end", "abc", {"Shift+Home", "Right"}, "abc|"},
      {"left collapses to the start", "abc", {"Shift+Home", "Left"}, "|abc"},
      {"typing replaces the selection", "abc", {"Shift+Home", "text Z"}, "Z|"},
      {"backspace removes the selection", "abcd", {"Left", "Shift+Left", "Shift+Left", "Backspace"}, "a|d"},
      {"select all and delete", "abc", {"Ctrl+A", "Delete"}, "|"},
      {"two-byte and three-byte characters", "aé日", {"Left", "Backspace"}, "a|日"},
      {"a four-byte character", "😀b", {"Home", "Shift+Right", "Delete"}, "|b"},
      {"an accent stays with its letter", "e\u0301x", {"Left", "Left", "Delete"}, "|x"},
      {"selection across multi-byte text", "日本語", {"Home", "Right", "Shift+End"}, "日^本語|"},
      {"keys and typing keep their order in a frame", "", {"text ab", "Left", "text c"}, "ac|b", {}, true},
      {"minus only in front", "12", {"Home", "text -", "End", "text -"}, "-12|", kNumber},
      {"no digit before the minus", "-12", {"Home", "text 5"}, "|-12", kNumber},
      {"a rejected letter keeps the selection", "-12", {"Ctrl+A", "text x"}, "^-12|", kNumber},
      {"the limit holds at the caret", "123", {"Home", "text 4"}, "|123", kNumber},
      {"a selection frees room under the limit", "123", {"Shift+Left", "text 45"}, "1245|", TextLimits{4}},
  };
  for (const EditCase& c : cases) {
    // The same field serves all cases, so the previous edit is ended before limits and text
    // change, and the activation below starts a new one with the caret at the end.
    field->DeactivateInputField();
    field->characterLimit = c.limits.characterLimit;
    field->contentType = c.limits.contentType;
    field->SetTextWithoutNotify(c.start);
    field->ActivateInputField();
    for (const std::string& in : c.input) {
      // Cuts off the five characters of "text ", so the rest is typed as it stands, spaces
      // included.
      if (in.starts_with("text ")) rt.Text(in.substr(5));
      else rt.Key(in);
      if (!c.oneFrame) rt.Step();
    }
    // For a one-frame case this is the step that handles all of its queued input; for the others
    // it is one more frame without input.
    rt.Step();
    EXPECT_EQ(Marked(*field), c.expected) << c.name;
    EXPECT_EQ(text->text(), field->text()) << c.name;
  }
}

// The press places the anchor where it lands, the drag the caret; both fall between whole
// characters, and the highlight is drawn behind the chosen ones.
TEST_F(InputFieldTest, DraggingAcrossTheTextSelectsAndTheDumpCountsCharacters) {
  testsupport::RecordingRenderer& renderer = ui.UseRecordingRenderer();
  // Left alignment puts the start of the text at the field's left edge, x = 100, which atByte
  // counts from.
  text->SetAlignment(TextAlignX::Left, TextAlignY::Middle);
  field->SetTextWithoutNotify("aé日bc");  // bytes 1, 2, 3, 1, 1
  // The recording renderer measures text by bytes, one width for each, so "é" is two widths wide
  // and "日" three.
  const float charWidth = testsupport::RecordingRenderer::kCharWidth * text->fontSize();
  const auto atByte = [&](float bytes) { return Vector2{100 + bytes * charWidth, 130}; };
  // 1.2 lies between the boundaries at bytes 1 and 3 and is nearer to 1; 5.6 lies between 3 and 6
  // and is nearer to 6. The anchor therefore lands after "a" and the caret after "日".
  rt.Drag(atByte(1.2f), atByte(5.6f));  // near the boundaries after "a" and after "日"
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(Marked(*field), "a^é日|bc");
  EXPECT_FALSE(text->caretVisible());

  const std::vector<testsupport::DrawCall> drawn = renderer.Drawn();
  // The highlight is recognised as a filled rectangle in the selection colour.
  const auto highlight = std::find_if(drawn.begin(), drawn.end(), [](const testsupport::DrawCall& c) {
    return c.kind == testsupport::DrawCall::Kind::Fill && c.color == Text::kSelectionColor;
  });
  ASSERT_NE(highlight, drawn.end());
  EXPECT_FLOAT_EQ(highlight->rect.x, atByte(1).x);
  // The edge is at byte 6, the end of "日" (1 + 2 + 3), and not at 5.6, where the pointer was let
  // go.
  EXPECT_FLOAT_EQ(highlight->rect.xMax(), atByte(6).x);

  const nlohmann::json dump = StateDump::Build()["inputFields"]["Canvas/InputFieldSaveName"];
  // The dump counts characters where the buffer counts bytes: the caret at byte 6 is character 3,
  // and the selection runs from 1 to 3.
  EXPECT_EQ(dump, nlohmann::json({{"text", "aé日bc"}, {"focused", true}, {"caret", 3}, {"selection", {1, 3}}}));
  rt.Key("Return");
  rt.Step();
  // Caret and selection belong to an edit in progress, so their keys are gone once Return has
  // ended it.
  EXPECT_EQ(StateDump::Build()["inputFields"]["Canvas/InputFieldSaveName"],
            nlohmann::json({{"text", "aé日bc"}, {"focused", false}}));
}

// Headless runs keep the clipboard in memory, the same path the system clipboard takes.
TEST_F(InputFieldTest, CutCopyAndPasteGoThroughThePlatformClipboard) {
  field->SetTextWithoutNotify("grün");
  Focus();
  // The first three keys cut "ün" and leave "gr"; Home and paste give "üngr". That is selected and
  // copied, End drops the selection, and the last paste appends, giving "üngrüngr".
  for (const char* key : {"Shift+Left", "Shift+Left", "Ctrl+X", "Home", "Ctrl+V", "Ctrl+A", "Ctrl+C", "End", "Ctrl+V"}) {
    rt.Key(key);
    rt.Step();
  }
  EXPECT_EQ(rt.platform().ClipboardText(), "üngr");
  EXPECT_EQ(Marked(*field), "üngrüngr|");
  // Only the cut and the two pastes change the text; copying, selecting and moving report nothing.
  EXPECT_EQ(changed, (std::vector<std::string>{"gr", "üngr", "üngrüngr"}));

  rt.platform().SetClipboardText("4 2\n1x");
  field->contentType = InputContentType::IntegerNumber;
  rt.Key("Ctrl+A");
  // Both keys arrive in one frame and keep their order, so the paste replaces the selected text.
  // The space, the line feed and the "x" are dropped, which leaves "421".
  rt.Key("Ctrl+V");
  rt.Step();
  EXPECT_EQ(Marked(*field), "421|") << "a paste is filtered like typing";
}

TEST_F(InputFieldTest, ACopyOfAFocusedHoveredFieldStartsWithoutFocusOrHighlight) {
  field->SetTextWithoutNotify("name");
  // The click leaves the field focused and also hovered, so it carries both states when it is
  // copied.
  Focus();
  ASSERT_TRUE(field->isFocused());
  // No Step follows, so the checks see the state the copy starts in: the text comes along, focus
  // and hover tint do not.
  InputField* copy = Instantiate(*field, &ui.canvasObject());
  EXPECT_FALSE(copy->isFocused());
  EXPECT_EQ(copy->text(), "name");
  EXPECT_EQ(copy->gameObject().GetComponent<Image>()->tint(), copy->colors.normalColor);
  EXPECT_EQ(field->gameObject().GetComponent<Image>()->tint(), field->colors.highlightedColor);
}

class ScrollViewTest : public WidgetsTest {
 protected:
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<std::string> itemDrags;

  // A 300-high viewport over ten 100-high rows; row 0 handles drags itself.
  void SetUp() override {
    ui.Build([&](GameObject& canvas) {
      GameObject& view = UiScene::Box(canvas, "Scroll View", {100, 100, 400, 300});
      scroll = view.AddComponent<ScrollRect>();
      GameObject& c = UiScene::Box(view, "Content", {0, 0, 400, 1000}, false);
      content = &c.transform();
      // With anchors and pivot at the top left, position (0, 0) lines the content's top up with
      // the viewport's, and the content hangs down from there.
      content->SetAnchors({0, 1}, {0, 1});
      content->SetPivot({0, 1});
      content->SetAnchoredPosition({0, 0});
      for (int i = 0; i < 10; ++i) {
        // Row 0 is at the top, 900 to 990 within the content, and row 9 at the bottom, 0 to 90.
        // Rows are 300 wide in a 400-wide view, which leaves a strip on the right that no row
        // covers.
        GameObject& row = UiScene::Box(c, "Row" + std::to_string(i), {0, 900.0f - i * 100, 300, 90});
        if (i == 0) {
          ui.Record(row);
          row.GetComponent<testsupport::PointerRecorder>()->log = &ui.events;
        }
      }
      scroll->content = content;
    });
  }
  // Measures the scroll position: scrolling towards the later rows moves the content up, so this
  // grows. It starts at 400, the viewport's top edge.
  float Top() const { return content->worldRect().yMax(); }
};

TEST_F(ScrollViewTest, WheelScrollsClampedAtBothEnds) {
  const float top = Top();
  rt.MoveTo({450, 250});  // beside the rows: empty list space
  rt.Wheel(-1);
  rt.Step();
  EXPECT_FLOAT_EQ(Top(), top + scroll->scrollSensitivity);
  rt.Wheel(-100);
  rt.Step();
  // The content is 1000 high in a 300-high view, so it can travel 700: its top goes from 400 to
  // 1100 and its bottom from -600 to 100.
  EXPECT_FLOAT_EQ(content->worldRect().y, 100) << "the last row stops at the viewport's bottom";
  rt.Wheel(100);
  rt.Step();
  EXPECT_FLOAT_EQ(Top(), top);
}

TEST_F(ScrollViewTest, DragOnListSpaceScrollsAndDragOnADraggableChildDoesNot) {
  const float top = Top();
  // x = 450 is in the free strip right of the rows, which end at 400. The content follows the
  // pointer one to one, 200 up for 200 dragged.
  rt.Drag({450, 150}, {450, 350}, 4);
  EXPECT_FLOAT_EQ(Top(), top + 200);
  rt.Drag({450, 350}, {450, 150}, 4);
  EXPECT_FLOAT_EQ(Top(), top);

  const Vector2 row0 = UiScene::Centre(*content->gameObject().FindChild("Row0"));
  // Drops what was logged earlier, so a BeginDrag found below belongs to this drag.
  ui.events.clear();
  rt.Drag(row0, row0 + Vector2{0, -150}, 4);
  EXPECT_FLOAT_EQ(Top(), top) << "the row took the drag";
  EXPECT_NE(std::find(ui.events.begin(), ui.events.end(), "Row0.BeginDrag"), ui.events.end());
}

TEST_F(ScrollViewTest, RowsOutsideTheViewportCannotBeHit) {
  GameObject* row5 = content->gameObject().FindChild("Row5");
  // Row 5 gets a recorder of its own that writes to the shared log, so a click reaching it would
  // leave an entry.
  ui.Record(*row5).log = &ui.events;
  // The row spans -200 to -110 in world height while the viewport ends at 100, so its centre lies
  // outside the visible part.
  rt.Click(UiScene::Centre(*row5));  // below the viewport while at the top
  EXPECT_TRUE(ui.events.empty());
}

}  // namespace
