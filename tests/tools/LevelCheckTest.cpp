/*
 * Runs level texts through reading and checking and compares the reported problem lines word for
 * word. The Check helper passes one problem list through both stages, so a test sees everything
 * either of them found. Broken fixtures go through one parameterised test, while cases that need
 * an altered text edit the valid fixture in memory. The catalogue comes from the fixture folder
 * and is shared by the tests of a suite.
 */
#include "Rules/LevelCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Rules/LevelRules.h"
#include "LevelFolder.h"
#include "TextFile.h"

namespace levels {
namespace {

const std::filesystem::path kFixtures = INLAY_TOOL_FIXTURES;

class LevelCheckTest : public testing::Test {
 protected:
  // Runs once for each suite. LevelCheckBroken inherits it and is a suite of its own, so the
  // catalogue is read again there after the other suite's tear-down has released it.
  static void SetUpTestSuite() {
    catalogue_ = std::make_unique<FolderCatalogue>(LevelFolder::ReadCatalogue(kFixtures));
    ASSERT_TRUE(catalogue_->problems.Empty()) << catalogue_->problems.Lines().front();
  }
  static void TearDownTestSuite() { catalogue_.reset(); }

  // The problem lines of a level text, and its ways when it passed.
  static std::vector<std::string> Check(const std::string& file, const engine::TextRef& text, int32_t levelNumber,
                                        std::optional<uint64_t>* ways = nullptr) {
    rules::ProblemList problems(file);
    const rules::LevelFile level = rules::LevelFile::Read(text, catalogue_->catalogue, rules::kBoardSize, problems);
    // Called even when reading has already added problems, so tests also see how the checker
    // treats a level that was read badly.
    const std::optional<uint64_t> counted = rules::LevelCheck(catalogue_->catalogue).Check(level, levelNumber, problems);
    if (ways) *ways = counted;
    return problems.Lines();
  }
  // The file name doubles as the label, which is why the expected lines begin with it.
  static std::vector<std::string> CheckFixture(const std::string& file, int32_t levelNumber) {
    return Check(file, TextFile::Read(kFixtures / file), levelNumber);
  }
  static engine::TextRef Text(std::string text) {
    return std::make_shared<const engine::TextAsset>(engine::TextAsset{"level", std::move(text)});
  }

  static std::unique_ptr<FolderCatalogue> catalogue_;
};

std::unique_ptr<FolderCatalogue> LevelCheckTest::catalogue_;

TEST_F(LevelCheckTest, ValidLevelPassesWithItsWays) {
  std::optional<uint64_t> ways;
  EXPECT_TRUE(Check("valid.csv", TextFile::Read(kFixtures / "valid.csv"), 40, &ways).empty());
  EXPECT_EQ(ways, 1u);
}

TEST_F(LevelCheckTest, CarriageReturnsAndAMissingFinalLineFeedReadTheSame) {
  std::string text = TextFile::Read(kFixtures / "valid.csv")->text;
  std::string crlf;
  // Both branches build a std::string, as the conditional needs a common type for the
  // two-character and one-character results.
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(Check("crlf.csv", Text(crlf), 40).empty());
  // Removes just the last character, so the fixture has to end with a line feed for this to test
  // what the name says.
  text.pop_back();
  EXPECT_TRUE(Check("no-final-lf.csv", Text(text), 40).empty());
}

struct BrokenCase {
  const char* file;
  std::string problem;
};

class LevelCheckBroken : public LevelCheckTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(LevelCheckBroken, ReportsFileLineAndWhatIsWrong) {
  // Comparing with a one-element vector also demands that nothing else is reported: a follow-on
  // message for the same mistake fails the test. Level 7 keeps clear of the tutorial rule that
  // applies to level 1.
  EXPECT_EQ(CheckFixture(GetParam().file, 7), std::vector<std::string>{GetParam().problem});
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelCheckBroken,
    testing::Values(
        BrokenCase{"bad_header.csv",
                   "bad_header.csv: line 1: header is \"ID,SizeX,SizeY,SaveX,SaveZ\", expected \"ID,SizeX,SizeY,SaveX,SaveY\""},
        BrokenCase{"short_row.csv", "short_row.csv: line 5: 4 cells, expected 5"},
        BrokenCase{"not_a_number.csv",
                   "not_a_number.csv: line 7: SizeY \"\"2\"\" is not a whole number that fits in 32 bits"},
        BrokenCase{"unknown_kind.csv", "unknown_kind.csv: line 8: unknown kind 42: the catalogue has kinds 0 to 17"},
        BrokenCase{"wrong_obstacle_kind.csv",
                   "wrong_obstacle_kind.csv: line 3: kind 5 where an obstacle belongs: the first 3 blocks are "
                   "obstacles of kind 0 to 2"},
        BrokenCase{"wrong_size.csv",
                   "wrong_size.csv: line 7: block of kind 9 (4x3 at 0,5) has the wrong size: the Door is 2x4, or 4x2 turned"},
        BrokenCase{"duplicate_piece.csv",
                   "duplicate_piece.csv: line 12: piece of kind 5 again, first on line 9; each piece is used once"},
        BrokenCase{"out_of_bounds.csv", "out_of_bounds.csv: line 6: block of kind 8 (3x3 at 5,6) reaches outside the board"},
        BrokenCase{"overlap.csv",
                   "overlap.csv: line 9: block of kind 5 (2x2 at 2,2) overlaps the block of kind 10 (3x4 at 3,0) on line 5"},
        BrokenCase{"not_covering.csv", "not_covering.csv: does not cover the board: 1 free slot: (7, 7)"},
        BrokenCase{"row_count.csv", "row_count.csv: has 10 blocks, expected 11: 3 obstacles, then the 8 pieces"},
        BrokenCase{"rows_after_blank.csv",
                   "rows_after_blank.csv: line 8: never read: the empty first cell on line 7 ends the file"}),
    [](const testing::TestParamInfo<BrokenCase>& info) {
      // GoogleTest does not accept a dot in a parameter name, so the extension is cut off:
      // bad_header.csv becomes bad_header. The names must stay unique without it.
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

// The same file passes as level 40 above, so the level number alone brings out this problem.
TEST_F(LevelCheckTest, LevelOneNeedsTheTutorialPieceLast) {
  // The valid fixture ends with the domino, which is fine anywhere but on level 1.
  EXPECT_EQ(CheckFixture("valid.csv", 1),
            std::vector<std::string>{"valid.csv: line 12: the tutorial of level 1 needs its last block to be the turned "
                                     "block of kind 10 (4x3 at 4,5), not the block of kind 3 (2x1 at 6,0)"});
}

TEST_F(LevelCheckTest, NumbersFarOffTheBoardDoNotWrapIntoIt) {
  std::string text = TextFile::Read(kFixtures / "valid.csv")->text;
  // The 9 is the length of the row being replaced. The new x is the largest 32-bit signed value,
  // so it still reads as a number, but adding the width of 3 no longer fits in 32 bits. If the
  // fixture lost this row, find would return npos and replace would throw.
  text.replace(text.find("8,3,3,4,5"), 9, "8,3,3,2147483647,5");
  EXPECT_EQ(Check("far.csv", Text(text), 7),
            std::vector<std::string>{"far.csv: line 6: block of kind 8 (3x3 at 2147483647,5) reaches outside the board"});
}

// A null text stands for a file that could not be read. It must give this one line, with no
// further complaints about missing blocks.
TEST_F(LevelCheckTest, MissingFileIsReported) {
  EXPECT_EQ(Check("gone.csv", nullptr, 7), std::vector<std::string>{"gone.csv: does not exist"});
}

}  // namespace
}  // namespace levels
