/*
 * Tests how resource names without an extension become files, sprites and templates. Files are
 * looked up under two roots, a user overlay and the bundled assets, which a test fills first and
 * then activates with UseRoots. Loaded text stays cached until ClearCache, while templates come
 * from registered builder functions and live until ClearRegistry. The roots, cache and registry
 * are static, so the fixture undoes them after each test.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "support/TempDir.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

class ResourcesTest : public ::testing::Test {
 protected:
  // Clears what the static registry and roots would otherwise pass on to the next test, including
  // paths into this test's folder.
  void TearDown() override {
    Resources::ClearRegistry();
    Resources::SetRoots("", "");
  }

  // Call after writing the files: the roots read slices.json when they are set.
  void UseRoots() { Resources::SetRoots(dir.File("user/Resources"), dir.File("assets")); }
  void User(std::string_view path, std::string_view contents) { dir.Write("user/Resources/" + std::string(path), contents); }
  void Bundled(std::string_view path, std::string_view contents) { dir.Write("assets/" + std::string(path), contents); }

  testsupport::TempDir dir;
  LogCapture log;
};

TEST_F(ResourcesTest, TheUserOverlayComesBeforeTheBundledAssets) {
  Bundled("12.csv", "bundled level");
  User("12.csv", "edited level");
  Bundled("1.csv", "level one");
  Bundled("Data/Notes.txt", "txt wins over json");
  Bundled("Data/Notes.json", "{}");
  // The root counts before the extension: the overlay's JSON wins over the bundled CSV. Within one
  // root, as with Notes above, .txt wins over .json.
  User("Data/Config.json", "overlay json");
  Bundled("Data/Config.csv", "bundled csv");
  UseRoots();

  EXPECT_EQ(Resources::LoadText("12")->text, "edited level");
  EXPECT_EQ(Resources::LoadText("1")->text, "level one");
  EXPECT_EQ(Resources::LoadText("Data/Notes")->text, "txt wins over json");
  EXPECT_EQ(Resources::LoadText("Data/Config")->text, "overlay json");
  EXPECT_EQ(Resources::LoadText("1")->name, "1");
}

TEST_F(ResourcesTest, SpritesPreferSvgAndCarryAnAbsoluteFile) {
  Bundled("Image/bg/bg0.svg", "<svg/>");
  Bundled("Image/bg/bg0.png", "png");
  Bundled("Image/bg/s0.png", "png");
  // The same rule for sprites: an overlay PNG beats a bundled SVG, although SVG is preferred
  // inside one root.
  User("ItemIcons/Bar.png", "png");
  Bundled("ItemIcons/Bar.svg", "<svg/>");
  UseRoots();

  const engine::Sprite bg = Resources::LoadSprite("Image/bg/bg0");
  ASSERT_TRUE(bg);
  EXPECT_TRUE(bg->vector);
  EXPECT_EQ(bg->file, dir.File("assets/Image/bg/bg0.svg"));
  EXPECT_FALSE(Resources::LoadSprite("Image/bg/s0")->vector);
  EXPECT_EQ(Resources::LoadSprite("ItemIcons/Bar")->file, dir.File("user/Resources/ItemIcons/Bar.png"));
}

TEST_F(ResourcesTest, AMissingResourceIsNullAndLeavesTheLoggingToTheCaller) {
  Bundled("Image/bg/bg0.svg", "<svg/>");
  UseRoots();
  EXPECT_EQ(Resources::LoadText("40"), nullptr);
  EXPECT_EQ(Resources::LoadText("Image/bg/bg0"), nullptr);  // a sprite is no text
  EXPECT_EQ(Resources::LoadSprite("Image/bg/bg1"), nullptr);
  // A lookup that finds nothing must stay silent, so callers can probe for optional resources
  // without filling the log.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheirRootAreRefused) {
  // Real files are placed one level above each root, so "../secret" would find something if it
  // were followed. A null result then means that the path was refused, not merely that the file
  // was absent.
  dir.Write("secret.csv", "outside");
  dir.Write("user/secret.csv", "outside the overlay");
  Bundled("..hidden.csv", "a name with dots is fine");
  UseRoots();

  for (const char* path : {"../secret", "Data/../../secret", "..", "../user/secret", "/etc/passwd",
                           "..\\secret", "Data\\x", ""}) {
    // Cleared on each pass, so every path has to cause its own warning.
    log.Clear();
    EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
    EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "Resource path")) << path;
  }
  // Two dots are refused as a whole path segment, not as the start of a longer name.
  EXPECT_EQ(Resources::LoadText("..hidden")->text, "a name with dots is fine");
}

TEST_F(ResourcesTest, LoadedTextIsCachedUntilCleared) {
  Bundled("Data/StartItems.csv", "first");
  UseRoots();
  const engine::TextRef first = Resources::LoadText("Data/StartItems");
  Bundled("Data/StartItems.csv", "second");
  // Compares the references, not the text: the second load must return the same object although
  // the file has changed since.
  EXPECT_EQ(Resources::LoadText("Data/StartItems"), first);

  Resources::ClearCache();
  EXPECT_EQ(Resources::LoadText("Data/StartItems")->text, "second");
  EXPECT_EQ(first->text, "first");  // holders keep what they loaded
}

TEST_F(ResourcesTest, NineSliceBordersComeFromSlicesJsonAndCodeOverridesThem) {
  // The four numbers are left, bottom, right and top. The button entry has too few of them and the
  // tab entry is no array; both are skipped with a warning while the panel entry still counts.
  Bundled("Image/ui/slices.json", R"({"Image/ui/panel": [10, 12, 14, 16.5], "Image/ui/button": [1, 2],
                                      "Image/ui/tab": "wide"})");
  Bundled("Image/ui/panel.svg", "<svg/>");
  Bundled("Image/ui/button.svg", "<svg/>");
  Bundled("Image/ui/plain.svg", "<svg/>");
  UseRoots();

  const engine::Sprite panel = Resources::LoadSprite("Image/ui/panel");
  EXPECT_EQ(panel->borderLeft, 10);
  EXPECT_EQ(panel->borderBottom, 12);
  EXPECT_EQ(panel->borderRight, 14);
  EXPECT_EQ(panel->borderTop, 16.5f);
  EXPECT_EQ(Resources::LoadSprite("Image/ui/button")->borderLeft, 0);  // malformed entries are skipped
  EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "Image/ui/button"));
  EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "Image/ui/tab"));
  EXPECT_EQ(Resources::LoadSprite("Image/ui/plain")->borderTop, 0);

  // The panel has already been loaded with its border from the file, so this also shows that a
  // sprite loaded earlier does not hide the new border. The plain sprite has no entry in
  // slices.json and gets its border from code alone.
  Resources::SetSpriteBorder("Image/ui/panel", 1, 2, 3, 4);
  Resources::SetSpriteBorder("Image/ui/plain", 5, 5, 5, 5);
  EXPECT_EQ(Resources::LoadSprite("Image/ui/panel")->borderTop, 4);
  EXPECT_EQ(Resources::LoadSprite("Image/ui/plain")->borderLeft, 5);
}

TEST_F(ResourcesTest, ATemplateIsBuiltOnceOnFirstUseAndKeptOutsideTheScene) {
  int builds = 0;
  // The counter is captured by reference, so it shows when the builder runs: not on registration,
  // once on the first load, and not again after that.
  Resources::RegisterTemplate("UI/MsgBoxUI", [&builds] {
    ++builds;
    return std::make_unique<engine::GameObject>("MsgBoxUI");
  });

  EXPECT_EQ(builds, 0);
  engine::GameObject* msgBox = Resources::LoadTemplate("UI/MsgBoxUI");
  ASSERT_NE(msgBox, nullptr);
  EXPECT_EQ(msgBox->name, "MsgBoxUI");
  // No scene means that the template is not woken or updated; it serves as an original to copy.
  EXPECT_EQ(msgBox->scene(), nullptr);
  EXPECT_EQ(Resources::LoadTemplate("UI/MsgBoxUI"), msgBox);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(Resources::LoadTemplate("UI/GuideUI"), nullptr);

  Resources::ClearCache();
  EXPECT_EQ(Resources::LoadTemplate("UI/MsgBoxUI"), msgBox) << "templates outlive the file cache";
  EXPECT_EQ(builds, 1);

  Resources::ClearRegistry();
  EXPECT_EQ(Resources::LoadTemplate("UI/MsgBoxUI"), nullptr);
}

}  // namespace
