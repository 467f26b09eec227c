/*
 * Tests the text format for recorded input in both directions, along with the script that plays it
 * and the recorder that writes it. Small builders make events, which are formatted, parsed and
 * compared field by field; hand-written and malformed texts cover what the formatter would not
 * produce. ParseReplay reports trouble by throwing, with the file name and line in the message.
 * The file tests then record to disk, load the result and look events up by frame, as a replay
 * would.
 */
#include <gtest/gtest.h>

#include "engine/Replay.h"
#include "support/TempDir.h"

namespace {

using engine::InputEvent;
using engine::ParseReplay;
using engine::ReplayError;
using engine::ReplayEvent;
using engine::TouchPhase;
using Type = InputEvent::Type;

InputEvent Event(Type type, engine::Vector2 p = {}, int button = 0) {
  InputEvent e;
  e.type = type;
  e.position = p;
  e.button = button;
  return e;
}

InputEvent Named(Type type, std::string text) {
  InputEvent e = Event(type);
  e.text = std::move(text);
  return e;
}

InputEvent Chord(std::string name, int modifiers) {
  InputEvent e = Named(Type::Key, std::move(name));
  e.modifiers = modifiers;
  return e;
}

InputEvent Wheel(float dy) {
  InputEvent e = Event(Type::Wheel);
  e.wheel = dy;
  return e;
}

// The finger number travels in the event's button field, so ExpectSame checks it through button.
InputEvent Touch(TouchPhase phase, engine::Vector2 p, int finger = 0) {
  InputEvent e = Event(Type::Touch, p, finger);
  e.phase = phase;
  return e;
}

void ExpectSame(const InputEvent& a, const InputEvent& b) {
  EXPECT_EQ(a.type, b.type);
  EXPECT_EQ(a.position, b.position);
  EXPECT_EQ(a.button, b.button);
  EXPECT_EQ(a.wheel, b.wheel);
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.modifiers, b.modifiers);
  // Phase means something for touches only, so it is not compared for other events.
  if (a.type == Type::Touch) {
    EXPECT_EQ(a.phase, b.phase);
  }
}

TEST(ReplayFormat, EveryEventSurvivesFormattingAndParsing) {
  // Picked for what could get lost in a line of text: "#" as a key name although it also starts
  // comments, typed text with outer spaces, an empty clipboard, negative and fractional positions,
  // and several events within one frame.
  const std::vector<ReplayEvent> events = {
      {1, Event(Type::Move, {640, 360})},
      {2, Event(Type::Down, {0.1f, 1079.5f}, 0)},
      {2, Event(Type::Up, {-3, 12345.25f}, 1)},
      {3, Event(Type::Down, {5, 6}, 2)},
      {4, Wheel(-2.5f)},
      {5, Named(Type::Key, "Left Ctrl")},
      {6, Named(Type::Key, "#")},
      {6, Chord("Z", engine::kCtrl)},
      {6, Chord("+", engine::kCtrl | engine::kShift | engine::kAlt)},
      {6, Event(Type::FocusLost)},
      {7, Named(Type::Text, "  #12 漢字 ")},
      {7, Named(Type::Clipboard, " 4 2 ")},
      {7, Named(Type::Clipboard, "")},
      {8, Touch(TouchPhase::Began, {10, 20})},
      {8, Touch(TouchPhase::Moved, {11, 21}, 3)},
      {9, Touch(TouchPhase::Ended, {12, 22})},
      {9, Touch(TouchPhase::Canceled, {13, 23}, 1)},
      {10, Named(Type::PadDown, "a")},
      {10, Named(Type::PadUp, "rightshoulder")},
  };
  // The comment and the blank line must yield no events, or the size check below fails.
  std::string text = "# a comment\n\n";
  for (const ReplayEvent& e : events) text += engine::FormatReplayLine(e.frame, e.event) + "\n";

  const std::vector<ReplayEvent> parsed = ParseReplay(text, "round.txt");
  ASSERT_EQ(parsed.size(), events.size());
  for (size_t i = 0; i < events.size(); ++i) {
    // Names the event at fault, since a failure inside ExpectSame would otherwise show only the
    // differing field.
    SCOPED_TRACE(engine::FormatReplayLine(events[i].frame, events[i].event));
    EXPECT_EQ(parsed[i].frame, events[i].frame);
    ExpectSame(parsed[i].event, events[i].event);
  }
}

TEST(ReplayFormat, ReadsHandWrittenFiles) {
  // Mixes indentation, trailing comments and both line endings, with the frames out of order: 3,
  // 1, 3, 2.
  const std::string text =
      "  # indented comment\r\n"
      "3 down 0 10 20   # trailing comment\r\n"
      "\t1 move 1 2\n"
      "3 up 0 10 20\n"
      "2 key Return\r\n";
  const engine::ReplayScript script(ParseReplay(text, "hand.txt"));
  // Events come in frame order, file order within a frame.
  ASSERT_EQ(script.events().size(), 4u);
  EXPECT_EQ(script.LastFrame(), 3);
  ASSERT_EQ(script.EventsAt(3).size(), 2u);
  // Both events belong to frame 3 and have another frame's line between them in the file. If
  // ordering by frame swapped them, the button would go up before it went down.
  EXPECT_EQ(script.EventsAt(3)[0].event.type, Type::Down);
  EXPECT_EQ(script.EventsAt(3)[1].event.type, Type::Up);
  EXPECT_EQ(script.EventsAt(2)[0].event.text, "Return");
  EXPECT_TRUE(script.EventsAt(4).empty());
}

// Modifiers lead the key name, joined with "+"; recordings without them read as before.
TEST(ReplayFormat, KeysCarryTheirModifiers) {
  struct Case {
    const char* line;
    const char* name;
    int modifiers;
    const char* written;
  };
  // A prefix counts as a modifier only when a "+" and a name follow it. In "Ctrl++" the rest is
  // the key "+", and in "Alt+Keypad +" the last plus belongs to the name. Shift+Ctrl is accepted
  // but written back as Ctrl+Shift, so equal chords give equal lines.
  const Case cases[] = {
      {"1 key Ctrl+Z", "Z", engine::kCtrl, "1 key Ctrl+Z"},
      {"1 key Ctrl+Shift+Z", "Z", engine::kCtrl | engine::kShift, "1 key Ctrl+Shift+Z"},
      {"1 key Shift+Ctrl+Z", "Z", engine::kCtrl | engine::kShift, "1 key Ctrl+Shift+Z"},
      {"1 key Alt+Keypad +", "Keypad +", engine::kAlt, "1 key Alt+Keypad +"},
      {"1 key Ctrl++", "+", engine::kCtrl, "1 key Ctrl++"},
      {"1 key +", "+", engine::kNoModifier, "1 key +"},
      {"1 key Left Shift", "Left Shift", engine::kNoModifier, "1 key Left Shift"},
      {"1 key Ctrl+", "Ctrl+", engine::kNoModifier, "1 key Ctrl+"},  // no name would be left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<ReplayEvent> parsed = ParseReplay(c.line, "keys.txt");
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0].event.text, c.name);
    EXPECT_EQ(parsed[0].event.modifiers, c.modifiers);
    EXPECT_EQ(engine::FormatReplayLine(1, parsed[0].event), c.written);
  }
}

// Recordings made before controllers, and every button SDL names, read as they stand.
TEST(ReplayFormat, ReadsEveryControllerButtonBesideOlderEvents) {
  std::string text = "1 key Return\n1 down 0 5 6\n";
  // Building the lines from kPadButtons means a button added there is tested here as well. The
  // trailing comment must not end up in the event.
  for (std::string_view button : engine::kPadButtons) text += "2 pad " + std::string(button) + " down # pressed\n";
  const std::vector<ReplayEvent> parsed = ParseReplay(text, "pads.txt");
  ASSERT_EQ(parsed.size(), 2 + std::size(engine::kPadButtons));
  EXPECT_EQ(parsed[0].event.type, Type::Key);
  EXPECT_EQ(parsed[1].event.type, Type::Down);
  for (size_t i = 0; i < std::size(engine::kPadButtons); ++i) {
    EXPECT_EQ(parsed[2 + i].event.type, Type::PadDown);
    EXPECT_EQ(parsed[2 + i].event.text, engine::kPadButtons[i]);
  }
}

TEST(ReplayFormat, MalformedLinesNameTheFileAndLine) {
  struct Case {
    std::string line;
    std::string problem;
  };
  // Frames count from 1, so 0 is refused, and 99999999999 does not fit in 32 bits. Mouse buttons
  // end at 2. Button names are case-sensitive: "a" is known, "A" is not.
  const std::vector<Case> cases = {
      {"0 move 1 2", "frame \"0\""},
      {"-4 move 1 2", "frame \"-4\""},
      {"x move 1 2", "frame \"x\""},
      {"99999999999 move 1 2", "frame"},
      {"5", "an event must follow"},
      {"5 jump 1 2", "unknown event \"jump\""},
      {"5 move 1", "expected move X Y"},
      {"5 move 1 2 3", "expected move X Y"},
      {"5 move 1 nan", "Y \"nan\" is not a number"},
      {"5 move 1e999 2", "X \"1e999\""},
      {"5 down 3 1 2", "button \"3\""},
      {"5 up left 1 2", "button \"left\""},
      {"5 wheel", "expected wheel DY"},
      {"5 key", "key needs a key name"},
      {"5 blur now", "expected blur with nothing after it"},
      {"5 text", "text needs the typed text"},
      {"5 text \xff\xfe", "not valid UTF-8"},
      {"5 touch press 1 2", "touch phase \"press\""},
      {"5 touch begin 1 2 -1", "finger \"-1\""},
      {"5 pad", "expected pad BUTTON down|up"},
      {"5 pad a", "expected pad BUTTON down|up"},
      {"5 pad a down now", "expected pad BUTTON down|up"},
      {"5 pad A down", "\"A\" is no controller button"},
      {"5 pad trigger down", "\"trigger\" is no controller button"},
      {"5 pad dpup press", "state \"press\" is not down or up"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      // The faulty line comes third, after a comment and a valid event, so the reported number
      // shows that comment lines are counted too.
      ParseReplay("# header\n1 move 0 0\n" + c.line + "\n", "bad.txt");
      ADD_FAILURE() << "parsed";
    } catch (const ReplayError& e) {
      EXPECT_EQ(e.line(), 3);
      const std::string message = e.what();
      EXPECT_NE(message.find("bad.txt, line 3: "), std::string::npos) << message;
      // Only a fragment is matched, which leaves the rest of the wording free to change.
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

TEST(ReplayFile, AMissingFileIsAnErrorNamingIt) {
  testsupport::TempDir dir;
  try {
    engine::ReplayScript::Load(dir.File("nothing.txt"));
    ADD_FAILURE() << "loaded";
  } catch (const ReplayError& e) {
    EXPECT_EQ(e.line(), 0);
    EXPECT_NE(std::string(e.what()).find("nothing.txt: cannot be read"), std::string::npos) << e.what();
  }
}

TEST(ReplayFile, TheRecorderWritesALoadableFileThatLastsAsLongAsTheRun) {
  testsupport::TempDir dir;
  const std::string path = dir.File("rec.txt");
  {
    engine::ReplayRecorder recorder(path, {"made by a test", "second line"});
    recorder.Record(2, Event(Type::Down, {5, 6}));
    // Ending the frame is what brings the line into the file; the check below reads it while the
    // recorder is still open.
    recorder.EndFrame();
    // Lines reach the file frame by frame, before the recording ends.
    EXPECT_EQ(ParseReplay(dir.Read("rec.txt"), path).size(), 1u);
    // A line break inside the text would split the record in two; it is dropped, so "ab" is read
    // back.
    recorder.Record(4, Named(Type::Text, "a\nb"));
    // Finish adds a pointer move at frame 9. Without it the script would end at frame 4, the last
    // input, and a replay would be shorter than the run.
    EXPECT_TRUE(recorder.Finish(9, {7, 8}));
  }
  const std::string text = dir.Read("rec.txt");
  // rfind with position 0 tests whether the text starts with this header.
  EXPECT_EQ(text.rfind("# made by a test\n# second line\n", 0), 0u) << text;
  const engine::ReplayScript script = engine::ReplayScript::Load(path);
  EXPECT_EQ(script.LastFrame(), 9);
  EXPECT_EQ(script.EventsAt(4)[0].event.text, "ab");
  ASSERT_EQ(script.EventsAt(9).size(), 1u);
  ExpectSame(script.EventsAt(9)[0].event, Event(Type::Move, {7, 8}));
}

TEST(ReplayFile, TheRecorderRefusesAFolderItCannotWrite) {
  testsupport::TempDir dir;
  // The constructor itself must throw, so a recording that cannot be kept is known before any
  // input is recorded.
  EXPECT_THROW(engine::ReplayRecorder(dir.File("missing/rec.txt"), {}), ReplayError);
}

}  // namespace
