// The level file reader: what would break the board refuses the file with its line and reason;
// everything else reads as it is, partial levels included.
#include "Rules/LevelFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rules {
namespace {

// Four kinds on a board of 4 x 3 slots.
const Catalogue kCatalogue({{"Rock", {1, 1}}, {"Brick", {2, 1}}, {"Boulder", {2, 2}}, {"Domino", {1, 2}}});
// Columns run 0 to 3 and rows 0 to 2, so a 2x1 block anchored at 3,0 already needs column 4 and is
// outside.
constexpr IntVector2 kBoard{4, 3};

// Wraps the text in the shared asset that the reader takes; a null one stands for a missing file.
engine::TextRef Text(std::string text) {
  return std::make_shared<const engine::TextAsset>(engine::TextAsset{"level", std::move(text)});
}

// A level together with the problems met while reading it. The name given here opens each message
// the cases expect.
struct Reading {
  LevelFile level;
  ProblemList problems{"5.csv"};
};

std::unique_ptr<Reading> Read(const std::string& rows) {
  auto reading = std::make_unique<Reading>();
  reading->level = LevelFile::Read(Text(std::string(LevelFile::kHeader) + "\n" + rows), kCatalogue, kBoard,
                                   reading->problems);
  return reading;
}

// The problems are the whole expected list, compared in order, so an extra, missing or reordered
// message fails the case.
struct RefusedCase {
  const char* name;
  std::string rows;
  std::vector<std::string> problems;
};

class RefusedLevel : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLevel, NamesTheFileTheLineAndTheReason) {
  const std::unique_ptr<Reading> reading = Read(GetParam().rows);
  EXPECT_TRUE(reading->problems.Refused());
  EXPECT_EQ(reading->problems.Lines(), GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    BrokenTable, RefusedLevel,
    testing::Values(
        RefusedCase{"UnknownKinds", "0,1,1,0,0\n4,1,1,1,0\n-1,1,1,2,0\n",
                    {"5.csv: line 3: unknown kind 4: the catalogue has kinds 0 to 3",
                     "5.csv: line 4: unknown kind -1: the catalogue has kinds 0 to 3"}},
        RefusedCase{"CellsThatAreNoNumbers", "0,1,1,0,0\n1,2,x,1,0\n2,1.5,1,2,0\n3,1,2,99999999999,0\n",
                    {"5.csv: line 3: SizeY \"x\" is not a whole number that fits in 32 bits",
                     "5.csv: line 4: SizeX \"1.5\" is not a whole number that fits in 32 bits",
                     "5.csv: line 5: SaveX \"99999999999\" is not a whole number that fits in 32 bits"}},
        RefusedCase{"ShortRowAndEmptyCell", "0,1,1,0\n1,2,1,,0\n",
                    {"5.csv: line 2: 4 cells, expected 5",
                     "5.csv: line 3: SaveX \"\" is not a whole number that fits in 32 bits"}},
        RefusedCase{"OffTheBoard", "0,1,1,-1,0\n1,2,1,3,0\n2,2,2,0,2147483647\n3,2147483647,2,1,0\n",
                    {"5.csv: line 2: block of kind 0 (1x1 at -1,0) reaches outside the board",
                     "5.csv: line 3: block of kind 1 (2x1 at 3,0) reaches outside the board",
                     "5.csv: line 4: block of kind 2 (2x2 at 0,2147483647) reaches outside the board",
                     "5.csv: line 5: block of kind 3 (2147483647x2 at 1,0) reaches outside the board"}},
        RefusedCase{"NoArea", "0,0,1,0,0\n1,2,-3,1,0\n",
                    {"5.csv: line 2: block of kind 0 (0x1 at 0,0) has no area; blocks are at least 1x1",
                     "5.csv: line 3: block of kind 1 (2x-3 at 1,0) has no area; blocks are at least 1x1"}},
        // Each overlap names the earliest block it lies on; the refused block is not laid.
        RefusedCase{"Overlaps", "2,2,2,1,0\n0,1,1,0,0\n3,1,2,2,1\n1,2,1,0,0\n1,2,1,0,0\n",
                    {"5.csv: line 4: block of kind 3 (1x2 at 2,1) overlaps the block of kind 2 (2x2 at 1,0) on line 2",
                     "5.csv: line 5: block of kind 1 (2x1 at 0,0) overlaps the block of kind 2 (2x2 at 1,0) on line 2",
                     "5.csv: line 6: block of kind 1 (2x1 at 0,0) overlaps the block of kind 2 (2x2 at 1,0) on line 2"}}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// With no text there is no line to point at, so the message carries the file name alone.
TEST(LevelFileReader, AMissingFileIsRefused) {
  ProblemList problems("9.csv");
  LevelFile::Read(nullptr, kCatalogue, kBoard, problems);
  EXPECT_TRUE(problems.Refused());
  EXPECT_EQ(problems.Lines(), std::vector<std::string>{"9.csv: does not exist"});
}

// The two blocks cover 4 + 2 of the 12 slots, and the second ends exactly on the last row, 2.
TEST(LevelFileReader, PartialLevelsReadAsTheyAre) {
  // Rows, cover and solutions are the checker's: two blocks, or none, read without a word.
  const std::unique_ptr<Reading> two = Read("2,2,2,0,0\n3,1,2,3,1\n");
  EXPECT_TRUE(two->problems.Empty());
  ASSERT_EQ(two->level.blocks.size(), 2u);
  EXPECT_EQ(two->level.blocks[1].kind, 3);
  EXPECT_EQ(two->level.blocks[1].size, IntVector2(1, 2));
  EXPECT_EQ(two->level.blocks[1].anchor, IntVector2(3, 1));
  EXPECT_EQ(two->level.blocks[1].line, 3);
  EXPECT_TRUE(Read("")->problems.Empty());
}

TEST(LevelFileReader, WhatTheGameReadsPastIsReportedWithoutRefusing) {
  ProblemList problems("5.csv");
  const LevelFile level = LevelFile::Read(Text("ID,Size\n0,1,1,0,0,extra\r\n1,2,1,1,0\r\n\n2,2,2,0,1\n"), kCatalogue,
                                          kBoard, problems);
  EXPECT_FALSE(problems.Refused());
  EXPECT_EQ(problems.Lines(), (std::vector<std::string>{
                                  "5.csv: line 1: header is \"ID,Size\", expected \"ID,SizeX,SizeY,SaveX,SaveY\"",
                                  "5.csv: line 5: never read: the empty first cell on line 4 ends the file",
                                  "5.csv: line 2: 6 cells, expected 5",
                              }));
  // The extra cell is ignored as the game ignores it; the rows after the blank one are not read.
  ASSERT_EQ(level.blocks.size(), 2u);
  EXPECT_EQ(level.blocks[0].anchor, IntVector2(0, 0));
  EXPECT_EQ(level.rowCount, 2);
}

// The blocks must fit kBoard without overlapping, or the reader would report problems of its own.
TEST(LevelFileReader, WhatItWritesReadsBack) {
  const std::vector<LevelBlock> blocks{{2, {2, 2}, {0, 0}}, {1, {2, 1}, {2, 0}}, {3, {1, 2}, {3, 1}}};
  ProblemList problems("5.csv");
  const LevelFile level = LevelFile::Read(Text(LevelFile::Write(blocks)), kCatalogue, kBoard, problems);
  EXPECT_TRUE(problems.Empty());
  ASSERT_EQ(level.blocks.size(), blocks.size());
  for (size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(level.blocks[i].Describe(), blocks[i].Describe());
    EXPECT_EQ(level.blocks[i].line, static_cast<int>(i) + 2);
  }
}

}  // namespace
}  // namespace rules
