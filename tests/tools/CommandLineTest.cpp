/*
 * Tests the level tool in process: RunTool hands an argument list to CommandLine::Run and collects
 * the exit status and both outputs for comparison. The cases expect status 0 for success, 1 when
 * the job itself fails and 2 for wrong arguments. Tests that need files work in a TempFolder,
 * filled with bundled levels and fixtures or by the generate command. Several compare whole
 * outputs, so a change in wording, column width or solution count shows up here.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FolderCheck.h"
#include "LevelFolder.h"
#include "TextFile.h"

namespace levels {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = INLAY_TOOL_FIXTURES;

struct Outcome {
  int status = 0;
  std::string out;
  std::string err;
};

// String streams take the place of the console, which keeps results and error messages apart so a
// test can demand that one of them is empty.
Outcome RunTool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = CommandLine::Run(args, out, err);
  return {status, out.str(), err.str()};
}

// The file has to exist, since the result of the read is dereferenced at once.
std::string Contents(const fs::path& path) { return TextFile::Read(path)->text; }

// A fresh folder named after the test, removed afterwards.
class TempFolder {
 public:
  // Works only while a test is running, as the name comes from the current test. A test with two
  // folders must give them different suffixes; otherwise both would have the same path, and making
  // the second would delete the contents of the first.
  explicit TempFolder(const std::string& suffix = "") {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() /
            ("inlay-levels-" + std::string(test->test_suite_name()) + "-" + test->name() + suffix);
    // A run that was broken off never reached the destructor, so its files may still be here.
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  // A copy would share the path, and whichever object went first would delete the folder under the
  // other.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& Path() const { return path_; }
  std::string Str() const { return path_.string(); }
  // The new name lets a file pose as another level number. An existing target makes copy_file
  // throw, so a name can be used once per folder.
  void Copy(const fs::path& from, const std::string& name) const { fs::copy_file(from, path_ / name); }

 private:
  fs::path path_;
};

TEST(BundledLevels, PassAndGrowHarderToASingleWay) {
  const FolderReport report = FolderCheck::Run(LevelFolder::BundledAssets());
  // The message is evaluated only when the assertion fails, so front() is not called on the empty
  // list of a passing folder.
  ASSERT_TRUE(report.Passed()) << report.problems.front();
  // Has to be an ASSERT: the fixed indexes below, up to 29, rely on the size.
  ASSERT_EQ(report.levels.size(), 40u);
  for (size_t i = 0; i < report.levels.size(); ++i) {
    const LevelResult& level = report.levels[i];
    EXPECT_EQ(level.number, static_cast<int32_t>(i) + 1);
    // Compares a level with the one before it, beginning with level 3 against level 2; the step
    // from level 1 to level 2 is left free. Equal counts are allowed.
    if (level.number >= 3) {
      EXPECT_LE(*level.ways, *report.levels[i - 1].ways) << "level " << level.number;
    }
    if (level.number >= 31) {
      EXPECT_EQ(*level.ways, 1u) << "level " << level.number;
    }
  }
  EXPECT_GE(*report.levels[1].ways, 1000u);
  // Index 29 is level 30. As the counts never rise from level 2 on, this means levels 2 to 30 all
  // have several ways, and level 31 is the first with one.
  EXPECT_GT(*report.levels[29].ways, 1u);
}

TEST(CheckCommand, ReportsBrokenFilesAndGoesOn) {
  TempFolder folder;
  const fs::path assets = LevelFolder::BundledAssets();
  // Five files with three faults: 3.csv holds overlapping blocks, 5.csv repeats the layout of
  // 2.csv, and the bundled level 6 is stored as 7.csv, which leaves a gap at 6.
  folder.Copy(assets / "2.csv", "2.csv");
  folder.Copy(kFixtures / "overlap.csv", "3.csv");
  folder.Copy(assets / "4.csv", "4.csv");
  folder.Copy(assets / "2.csv", "5.csv");
  folder.Copy(assets / "6.csv", "7.csv");
  const Outcome outcome = RunTool({"check", folder.Str()});
  EXPECT_EQ(outcome.status, 1);
  // The 2x2 block at (2, 2) covers columns 2 and 3 and rows 2 and 3, the 3x4 block at (3, 0)
  // columns 3 to 5 and rows 0 to 3, so they share (3, 2) and (3, 3).
  EXPECT_EQ(outcome.err,
            "3.csv: line 9: block of kind 5 (2x2 at 2,2) overlaps the block of kind 10 (3x4 at 3,0) on line 5\n"
            "5.csv: has the obstacle layout of 2.csv, up to a turn or mirror of the board\n" +
                folder.Str() + ": no level file between 5.csv and 7.csv\n");
  // A faulty level shows "bad" in place of a count, and the levels after it are still solved. The
  // gap has no row but counts as a problem, hence five levels and three problems.
  EXPECT_EQ(outcome.out,
            "level   ways\n"
            "    2   1604\n"
            "    3    bad\n"
            "    4   1034\n"
            "    5    bad\n"
            "    7    626\n"
            "5 levels checked: 3 problems\n");
}

TEST(CheckCommand, UsesTheFolderCatalogueWhenItHasOne) {
  TempFolder folder;
  folder.Copy(LevelFolder::BundledAssets() / "2.csv", "2.csv");
  fs::create_directories(folder.Path() / "Data");
  std::ofstream(folder.Path() / "Data" / "ItemDatabase.csv") << "ID,CategoryID,CategoryName,TypeID,TypeName,SizeX,SizeY\n"
                                                                 "0,3,Pearl,0,Rock,1,1\n1,3,Pearl,1,Brick,2,x\n";
  const Outcome outcome = RunTool({"check", folder.Str()});
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.err,
            "Data/ItemDatabase.csv: line 3: SizeY \"x\" is not a whole number that fits in 32 bits\n"
            "Data/ItemDatabase.csv: has 1 kinds; levels need kinds 0 to 10\n");
}

TEST(CheckCommand, EmptyOrMissingFolderFails) {
  TempFolder folder;
  // A folder without levels counts as a failure, so a mistyped path to an empty folder does not
  // pass.
  EXPECT_EQ(RunTool({"check", folder.Str()}).status, 1);
  const Outcome missing = RunTool({"check", (folder.Path() / "nowhere").string()});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("nowhere: no such folder"), std::string::npos);
}

TEST(SolveCommand, DrawsTheWayAndCountsThem) {
  const Outcome outcome = RunTool({"solve", (kFixtures / "valid.csv").string()});
  EXPECT_EQ(outcome.status, 0) << outcome.err;
  // The top line of the drawing is row 7 and the bottom line row 0: the Domino at (6, 0) is the AA
  // at the lower right, and the Pencil at (0, 2) fills rows 2 to 4 of the first column. Obstacles
  // show as #.
  EXPECT_EQ(outcome.out,
            "####FFF#\n"
            "GGGGFFF#\n"
            "GGGGFFF#\n"
            "B#####D#\n"
            "BCCHHHD#\n"
            "BCCHHHD#\n"
            "EEEHHHD#\n"
            "EEEHHHAA\n"
            "A Domino, block of kind 3 (2x1 at 6,0)\n"
            "B Pencil, block of kind 4 (1x3 at 0,2)\n"
            "C Chest, block of kind 5 (2x2 at 1,2)\n"
            "D Ruler, block of kind 6 (1x4 at 6,1)\n"
            "E Book, block of kind 7 (3x2 at 0,0)\n"
            "F Waffle, block of kind 8 (3x3 at 4,5)\n"
            "G Door, block of kind 9 (4x2 at 0,5)\n"
            "H Shelf, block of kind 10 (3x4 at 3,0)\n"
            "ways: 1\n");
}

TEST(SolveCommand, RefusesBrokenObstacles) {
  const Outcome outcome = RunTool({"solve", (kFixtures / "wrong_obstacle_kind.csv").string()});
  EXPECT_EQ(outcome.status, 1);
  // rfind with position 0 can match only at the start, so this asks whether the message begins
  // with the text.
  EXPECT_EQ(outcome.err.rfind("wrong_obstacle_kind.csv: line 3: kind 5 where an obstacle belongs", 0), 0u) << outcome.err;
  EXPECT_EQ(outcome.out, "");
}

TEST(GenerateCommand, WritesCheckedLevelsOfTheBand) {
  TempFolder folder;
  const Outcome tutorial = RunTool({"generate", "--seed", "3", "--difficulty", "easy", "--tutorial", "--out", folder.Str()});
  ASSERT_EQ(tutorial.status, 0) << tutorial.err;
  // Names no start number, so the three levels have to be added beside the tutorial level; the
  // count of four below shows that none replaced it.
  const Outcome hard = RunTool({"generate", "--seed", "4", "--difficulty", "hard", "--count", "3", "--out", folder.Str()});
  ASSERT_EQ(hard.status, 0) << hard.err;
  EXPECT_NE(hard.out.find("wrote 4.csv: "), std::string::npos) << hard.out;

  const FolderReport report = FolderCheck::Run(folder.Path());
  ASSERT_TRUE(report.Passed()) << report.problems.front();
  ASSERT_EQ(report.levels.size(), 4u);
  // The first level is the tutorial one with its own lower limit; the rest must keep to the hard
  // band of 2 to 19 ways, the same limits the help text lists.
  EXPECT_GE(*report.levels[0].ways, 150u);
  for (size_t i = 1; i < report.levels.size(); ++i) {
    EXPECT_GE(*report.levels[i].ways, 2u);
    EXPECT_LE(*report.levels[i].ways, 19u);
  }
}

TEST(GenerateCommand, SameSeedSameLevelsAndNothingOverwritten) {
  TempFolder first("-first");
  TempFolder second("-second");
  // This folder does not exist yet, so the run also shows that the tool creates its output folder.
  const fs::path other = second.Path() / "not-yet-made";
  const std::vector<std::string> args{"generate", "--seed", "77", "--difficulty", "unique", "--count", "2"};
  std::vector<std::string> intoFirst = args, intoOther = args;
  intoFirst.insert(intoFirst.end(), {"--out", first.Str()});
  intoOther.insert(intoOther.end(), {"--out", other.string()});
  ASSERT_EQ(RunTool(intoFirst).status, 0);
  ASSERT_EQ(RunTool(intoOther).status, 0);
  EXPECT_EQ(Contents(first.Path() / "2.csv"), Contents(other / "2.csv"));
  EXPECT_EQ(Contents(first.Path() / "3.csv"), Contents(other / "3.csv"));

  const std::string before = Contents(first.Path() / "3.csv");
  std::vector<std::string> over = intoFirst;
  // With a count of 2 this asks for 3.csv and 4.csv, of which the first is already there.
  over.insert(over.end(), {"--start", "3"});
  const Outcome refused = RunTool(over);
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("3.csv exists already"), std::string::npos) << refused.err;
  EXPECT_EQ(Contents(first.Path() / "3.csv"), before);
  // 4.csv was free, so its absence shows that the whole run is refused, not just the file that
  // exists.
  EXPECT_FALSE(fs::exists(first.Path() / "4.csv"));
}

TEST(CommandLine, HelpListsTheDifficultyBands) {
  const Outcome outcome = RunTool({"--help"});
  EXPECT_EQ(outcome.status, 0);
  // The newline in the searched text pins the end of the line, so "2 to 190" would not match.
  EXPECT_NE(outcome.out.find("  hard    2 to 19\n"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("  unique  1\n"), std::string::npos);
}

// Needs no members: it just fixes the parameter type, one complete argument list per case.
class BadUsage : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadUsage, ExitsWithTwoAndTheUsage) {
  const Outcome outcome = RunTool(GetParam());
  EXPECT_EQ(outcome.status, 2);
  EXPECT_NE(outcome.err.find("Usage:"), std::string::npos);
  EXPECT_EQ(outcome.out, "");
}

// The lists cover no command, an unknown one, an argument too many and a missing file, then
// generate options that are absent, negative, unknown, zero or without their value.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadUsage,
    testing::Values(std::vector<std::string>{}, std::vector<std::string>{"frobnicate"},
                    std::vector<std::string>{"check", "a", "b"}, std::vector<std::string>{"solve"},
                    std::vector<std::string>{"generate", "--seed", "1"},
                    std::vector<std::string>{"generate", "--seed", "-1", "--difficulty", "easy"},
                    std::vector<std::string>{"generate", "--seed", "1", "--difficulty", "brutal"},
                    std::vector<std::string>{"generate", "--seed", "1", "--difficulty", "easy", "--count", "0"},
                    std::vector<std::string>{"generate", "--seed", "1", "--difficulty", "easy", "--out"}));

}  // namespace
}  // namespace levels
