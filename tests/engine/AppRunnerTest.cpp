/*
 * Starts the whole application in-process with command-line arguments and judges each run by its
 * exit code and by what it leaves in a temporary folder: state dumps, recordings, screenshots and
 * stored preferences. Small scenes give the runs something to act on, and replay files stand in
 * for the user. Most runs are headless with a data folder of their own, so no run sees what
 * another stored. A recording made by one run is fed to the next to show that both end alike. The
 * last group of tests has the game ask for its own end through signals and SDL events.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/StateDump.h"
#include "engine/Ui/Ui.h"
#include "engine/sdl/AppRunner.h"
#include "engine/sdl/LinkedDesktopBackend.h"
#include "engine/sdl/PngImage.h"
#include "support/TempDir.h"
#include "support/TestApp.h"

namespace {

using engine::sdl::RunApplication;

constexpr engine::Color kButtonColor{0.1f, 0.6f, 0.3f, 1};

// One button in the middle of the screen that counts its clicks into the state dump.
void ClickScene(engine::Scene& scene, const engine::sdl::GameFlags& flags) {
  engine::GameObject* canvas = scene.CreateRoot("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* button = canvas->AddChild("ButtonCount");
  // On the 1920 by 1080 reference screen the centred button starts at (1920 - 200) / 2 = 860 and
  // (1080 - 100) / 2 = 490, which is the rectangle the replay test expects.
  button->transform().SetSizeDelta({200, 100});
  button->AddComponent<engine::Image>()->SetColor(kButtonColor);
  // The listener and the dump callback both outlive this function, so they share ownership of the
  // counter instead of referring to a local.
  auto clicks = std::make_shared<int>(0);
  button->AddComponent<engine::Button>()->onClick.AddListener([clicks] { ++*clicks; });
  engine::StateDump::Register("clicks", [clicks] { return *clicks; });
  // The flag is looked up now and kept as a bool, so the callback does not depend on the flags
  // reference staying valid.
  engine::StateDump::Register("designer", [designer = flags.contains("--designer")] { return designer; });
}

// The flag has to be declared here for the command line to accept --designer; undeclared options
// are usage errors.
const engine::sdl::GameDescription kGame{
    .app = testsupport::TestApp(), .flags = {{"--designer", "designer tools"}}, .buildScene = ClickScene};

class AppRunnerTest : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> args) {
    // The counter is raised before use, so the first run gets data1, the next data2, and
    // preferences never carry over between two runs of one test.
    args.insert(args.begin(), {"--headless", "--data-dir", dir.File("data" + std::to_string(++runs))});
    return RunApplication(args, kGame, engine::sdl::LinkedDesktopBackend);
  }
  // Parsing throws when the text is not JSON, so an empty or broken dump fails the test.
  nlohmann::json Dump(std::string_view file) { return nlohmann::json::parse(dir.Read(file)); }

  testsupport::TempDir dir;
  int runs = 0;
};

TEST_F(AppRunnerTest, AReplayOfARecordingEndsInTheSameState) {
  // The button covers x 860 to 1060 and y 490 to 590. The presses at 960,540 and 950,530 fall
  // inside it and the one at 10,10 does not, so the count must end at 2.
  const std::string input = dir.Write("input.txt",
                                      "# two clicks on the button, one beside it\n"
                                      "2 move 960 540\n3 down 0 960 540\n4 up 0 960 540\n"
                                      "6 down 0 950 530\n7 up 0 950 530\n"
                                      "9 down 0 10 10\n10 up 0 10 10\n");
  // 14 frames go past the last event at frame 10, so the recording has to carry the length of the
  // run as well as its events.
  ASSERT_EQ(Run({"--replay", input, "--frames", "14", "--record", dir.File("rec.txt"), "--dump-state",
                 dir.File("first.json"), "--designer"}),
            0);
  // No --frames here: the length of the second run must come from the recording alone.
  ASSERT_EQ(Run({"--replay", dir.File("rec.txt"), "--dump-state", dir.File("second.json"), "--designer"}), 0);

  const nlohmann::json first = Dump("first.json");
  EXPECT_EQ(first["clicks"], 2);
  EXPECT_EQ(first["designer"], true);
  EXPECT_EQ(first["controls"]["Canvas/ButtonCount"], nlohmann::json({860, 490, 200, 100}));
  EXPECT_EQ(Dump("second.json"), first);
  // The recording runs as long as the run it was made in.
  EXPECT_NE(dir.Read("rec.txt").find("\n14 move 10 10\n"), std::string::npos) << dir.Read("rec.txt");
}

// One text field in the middle of the screen.
void FieldScene(engine::Scene& scene, const engine::sdl::GameFlags&) {
  engine::GameObject* canvas = scene.CreateRoot("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* object = canvas->AddChild("InputFieldName");
  object->transform().SetSizeDelta({400, 100});
  object->AddComponent<engine::Image>();
  auto* field = object->AddComponent<engine::InputField>();
  engine::GameObject* label = object->AddChild("Text");
  label->transform().SetAnchors({0, 0}, {1, 1});
  field->textComponent = label->AddComponent<engine::Text>();
}

// What a paste read comes with the recording, and plays back whatever the clipboard holds.
TEST_F(AppRunnerTest, APasteReplaysWithTheClipboardTextItRead) {
  // Run is tied to kGame, so this test brings its own game and a local copy of that helper. The
  // copy draws on the same counter to keep the data folders apart.
  const engine::sdl::GameDescription game{.app = testsupport::TestApp(), .flags = {}, .buildScene = FieldScene};
  // The click gives the field the focus. After the word clipboard one space separates and the
  // second belongs to the text, so each paste adds " 4 2". The clipboard line stands before the
  // key of the same frame, and the paste in frame 5 reads the same text without a line of its own.
  const std::string input = dir.Write("paste.txt",
                                      "2 down 0 960 540\n3 up 0 960 540\n"
                                      "4 clipboard  4 2\n4 key Ctrl+V\n5 key Ctrl+V\n");
  const auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--data-dir", dir.File("data" + std::to_string(++runs))});
    return RunApplication(args, game, engine::sdl::LinkedDesktopBackend);
  };
  ASSERT_EQ(run({"--replay", input, "--record", dir.File("rec.txt"), "--dump-state", dir.File("first.json")}), 0);
  ASSERT_EQ(run({"--replay", dir.File("rec.txt"), "--dump-state", dir.File("second.json")}), 0);

  const nlohmann::json field = Dump("first.json")["inputFields"]["Canvas/InputFieldName"];
  EXPECT_EQ(field["text"], " 4 2 4 2") << field.dump();
  // The two spaces must survive the recording, or the replay would paste a text without its
  // leading space.
  EXPECT_NE(dir.Read("rec.txt").find("\n4 clipboard  4 2\n"), std::string::npos) << dir.Read("rec.txt");
  EXPECT_EQ(Dump("second.json")["inputFields"], Dump("first.json")["inputFields"]);
}

TEST_F(AppRunnerTest, AMalformedReplayFileStopsWithItsNameAndLine) {
  const std::string bad = dir.Write("bad.txt", "1 move 1 2\n\n3 press 0 1 2\n");
  testing::internal::CaptureStderr();
  const int code = Run({"--replay", bad});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 2);
  EXPECT_NE(err.find("bad.txt, line 3: unknown event \"press\""), std::string::npos) << err;

  // GoogleTest allows one stderr capture at a time, so the first was fetched before this one
  // begins.
  testing::internal::CaptureStderr();
  EXPECT_EQ(Run({"--replay", dir.File("missing.txt")}), 2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("missing.txt: cannot be read"), std::string::npos);
}

TEST_F(AppRunnerTest, AScreenshotShowsTheDrawnFrame) {
  const std::string shot = dir.File("out.png");
  ASSERT_EQ(Run({"--frames", "3", "--screenshot", "3:" + shot}), 0);
  const auto image = engine::sdl::ReadPng(shot);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1920);
  EXPECT_EQ(image->height, 1080);
  const engine::Color inside = image->At(960, 540);
  // The tolerance leaves room for colours rounded to steps of 1/255, about 0.004: 0.1 may come
  // back as 26/255, about 0.102.
  EXPECT_NEAR(inside.g, kButtonColor.g, 0.01f);
  EXPECT_NEAR(inside.r, kButtonColor.r, 0.01f);
  // This point lies outside the button. The expected colour is taken from a fresh Canvas because
  // the scene leaves the clear colour at its default.
  EXPECT_NEAR(image->At(100, 100).r, engine::Canvas().clearColor.r, 0.01f);
}

// Hands out the linked backend's parts, noting what the run asked for.
class NotingBackend final : public engine::sdl::DesktopBackend {
 public:
  std::unique_ptr<engine::sdl::EventPlatform> MakeWindow(const engine::sdl::WindowOptions& options) override {
    return Noted("window").MakeWindow(options);
  }
  std::unique_ptr<engine::sdl::EventPlatform> MakeOffscreen(int width, int height, const std::string& rasters) override {
    return Noted("offscreen").MakeOffscreen(width, height, rasters);
  }
  engine::sdl::Sound MakeSound() override { return Noted("sound").MakeSound(); }
  std::unique_ptr<engine::Collator> MakeCollator() override { return Noted("collator").MakeCollator(); }
  std::string UserDataFolder(const engine::AppInfo& app) override { return Noted("user data folder").UserDataFolder(app); }

  // Holds requests in order and with repeats, so making the offscreen surface twice would show up
  // as two entries.
  std::vector<std::string> asked;

 private:
  // Notes the request before it touches the linked backend, which is therefore reached only when
  // the run asks for a part.
  engine::sdl::DesktopBackend& Noted(std::string what) {
    asked.push_back(std::move(what));
    return engine::sdl::LinkedDesktopBackend();
  }
};

// A headless run that draws nothing never loads the backend; one that draws makes its
// offscreen surface once, when it first draws.
TEST_F(AppRunnerTest, AHeadlessRunAsksTheBackendOnlyForWhatItDraws) {
  // The last case takes pictures in two frames yet expects a single "offscreen". No case expects
  // "user data folder", since each run is given --data-dir.
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> asked;
  } cases[] = {
      {{"--frames", "1"}, {}},
      {{"--frames", "3", "--dump-state", dir.File("state.json")}, {}},
      {{"--frames", "3", "--screenshot", "2:" + dir.File("a.png"), "--screenshot", "3:" + dir.File("b.png")}, {"offscreen"}},
  };
  for (const auto& c : cases) {
    // A new backend for each case starts with an empty list, and it outlives the run that gets a
    // reference to it.
    NotingBackend backend;
    std::vector<std::string> args = {"--headless", "--data-dir", dir.File("noted" + std::to_string(++runs))};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ASSERT_EQ(RunApplication(args, kGame, [&backend]() -> engine::sdl::DesktopBackend& { return backend; }), 0);
    EXPECT_EQ(backend.asked, c.asked) << c.args.back();
  }
}

TEST_F(AppRunnerTest, OutputsThatCannotBeMadeFailTheRun) {
  // One capture spans all four runs to keep their messages out of the test output; the text itself
  // is not examined.
  testing::internal::CaptureStderr();
  // After the last frame: refused before the run starts.
  EXPECT_EQ(Run({"--frames", "3", "--screenshot", "4:" + dir.File("late.png")}), 2);
  EXPECT_EQ(Run({"--frames", "2", "--record", dir.File("no/such/folder/rec.txt")}), 2);
  // Unwritable outputs are reported by the exit code, not hidden.
  EXPECT_EQ(Run({"--frames", "2", "--screenshot", "1:" + dir.File("no/such/folder/a.png")}), 1);
  EXPECT_EQ(Run({"--frames", "2", "--dump-state", dir.File("no/such/folder/s.json")}), 1);
  testing::internal::GetCapturedStderr();
}

// The frame a run ends after: the replay's last event or a later --frames; --frames alone; a
// headless run's last screenshot, or its first frame. Read from the recording, which notes the
// last frame.
TEST_F(AppRunnerTest, TheRunEndsAfterTheFrameTheOptionsName) {
  const std::string replay = dir.Write("ten.txt", "10 move 10 10\n");
  struct Case {
    std::vector<std::string> options;
    int lastFrame;
  };
  // With a replay the larger number wins: events up to 10 with --frames 5 still end at 10, while
  // --frames 14 ends at 14.
  const Case cases[] = {{{"--replay", replay}, 10},
                        {{"--replay", replay, "--frames", "5"}, 10},
                        {{"--replay", replay, "--frames", "14"}, 14},
                        {{"--frames", "3"}, 3},
                        {{"--screenshot", "7:" + dir.File("seven.png")}, 7},
                        {{}, 1}};
  for (const Case& c : cases) {
    std::vector<std::string> args = c.options;
    // Read before Run raises the counter, so the first case records into rec0.txt, and each later
    // case gets another name.
    const std::string recording = "rec" + std::to_string(runs) + ".txt";
    args.insert(args.end(), {"--record", dir.File(recording)});
    ASSERT_EQ(Run(args), 0);
    const std::string text = dir.Read(recording);
    // The text ends in a newline, so the search starts just before it and finds the newline ahead
    // of the last line. For "1 a\n14 b\n", size 9, it starts at 7, finds 3, and the last line
    // begins at 4. With a single line nothing is found, and npos + 1 wraps to 0, the start. stoi
    // then reads the frame number and stops at the space.
    const size_t lastLine = text.rfind('\n', text.size() - 2) + 1;
    EXPECT_EQ(std::stoi(text.substr(lastLine)), c.lastFrame) << testing::PrintToString(c.options);
  }
}

// --- ending: asked to end in any way, the run saves what the game stored and exits cleanly

// Stores a preference without saving it on its third frame, then asks the run to end.
class EndOnThirdFrame : public engine::Cloneable<EndOnThirdFrame> {
 public:
  // Must be set before the third frame, since calling an empty std::function throws.
  std::function<void()> end;
  int frames = 0;

  // Nothing here changes what a window shows, so an idle loop would sleep; fixed steps keep
  // frames coming.
  void Start() override { SetWantsFixedUpdate(true); }
  void Update() override {
    // Acts on frame 3 alone but keeps counting, so the dump shows how many frames still ran after
    // the request.
    if (++frames != 3) return;
    engine::PlayerPrefs::SetInt("Answer", 42);
    end();
  }
};

struct EndingCase {
  const char* name;
  bool window;
  std::function<void()> end;
};

// SDL copies the event into its queue, so pushing a local is fine; the braces zero the fields that
// are not set.
void PushSdlEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

class EndingTest : public ::testing::TestWithParam<EndingCase> {
 protected:
  // SDL reads the hint when video starts, so it is set before the test body runs. The offscreen
  // driver lets the window cases run without a display.
  EndingTest() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); }
  testsupport::TempDir dir;
};

TEST_P(EndingTest, SavesAndExitsCleanly) {
  const engine::sdl::GameDescription game{.app = testsupport::TestApp(), .flags = {},
                                          .buildScene = [](engine::Scene& scene, const engine::sdl::GameFlags&) {
                                            auto* ender = scene.CreateRoot("Ender")->AddComponent<EndOnThirdFrame>();
                                            // GetParam is static, so the lambda needs no capture
                                            // to reach the current case.
                                            ender->end = GetParam().end;
                                            engine::StateDump::Register("frames", [ender = engine::Ref<EndOnThirdFrame>(ender)] {
                                              return ender->frames;
                                            });
                                          }};
  // 600 frames is only a backstop: a run that ignored the request would still finish, and its
  // frame count would then fail the check below.
  std::vector<std::string> args = {"--data-dir", dir.path(), "--dump-state", dir.File("state.json"), "--frames", "600"};
  // The window draws in software: how it draws is not what is tested, and the system's GPU
  // drivers would only bring their own unreleased memory.
  args.push_back(GetParam().window ? "--software" : "--headless");
  ASSERT_EQ(RunApplication(args, game, engine::sdl::LinkedDesktopBackend), 0);
  // The request comes in frame 3, which leaves room for one more frame before the loop stops.
  EXPECT_LE(nlohmann::json::parse(dir.Read("state.json"))["frames"], 4) << "the run ends at once";
  // The game never calls Save, so the value can be in the file only if ending the run wrote it.
  EXPECT_EQ(nlohmann::json::parse(dir.Read("prefs.json"))["Answer"], 42);
}

// raise delivers the signal before it returns, so the run must have its handlers in place by frame
// 3; the default action of these signals would end the test program itself.
INSTANTIATE_TEST_SUITE_P(
    Ways, EndingTest,
    ::testing::Values(EndingCase{"TerminateSignal", false, [] { std::raise(SIGTERM); }},
                      EndingCase{"HangUpSignal", false, [] { std::raise(SIGHUP); }},
                      EndingCase{"InterruptInAWindow", true, [] { std::raise(SIGINT); }},
                      EndingCase{"WindowClosed", true, [] { PushSdlEvent(SDL_QUIT); }},
                      EndingCase{"SystemEndsTheApp", true, [] { PushSdlEvent(SDL_APP_TERMINATING); }}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

}  // namespace
