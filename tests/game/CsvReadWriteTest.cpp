/*
 * Pins down how level and catalogue text becomes a table of cells. Split cuts at line feeds and
 * commas and changes nothing else, LoadTextFile does the same for a resource or gives no table
 * when there is none, and turning cells into numbers is left to engine::ParseInt32. Callers
 * therefore have to cope with a trailing empty row, carriage returns and quotes.
 */
#include "Script/CreateItem/CsvReadWrite.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "engine/Parse.h"

namespace {

using Table = CsvReadWrite::Table;

struct SplitCase {
  const char* name;
  const char* text;
  Table expected;
};

class CsvSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(CsvSplit, SplitsAtEveryLineFeedAndComma) { EXPECT_EQ(CsvReadWrite::Split(GetParam().text), GetParam().expected); }

// The result always has at least one row with one cell, even for empty text, so the first cell of
// a row can be read without a size check.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvSplit,
    testing::Values(
        SplitCase{"NoFinalLineFeed", "ID,A\n1,2", {{"ID", "A"}, {"1", "2"}}},
        SplitCase{"FinalLineFeedGivesEmptyRow", "ID,A\n1,2\n", {{"ID", "A"}, {"1", "2"}, {""}}},
        SplitCase{"BlankLineIsOneEmptyCell", "ID\n1\n\n2", {{"ID"}, {"1"}, {""}, {"2"}}},
        SplitCase{"LeadingComma", ",5,6", {{"", "5", "6"}}},
        SplitCase{"EmptyCellsCount", "a,,b,", {{"a", "", "b", ""}}},
        SplitCase{"CarriageReturnsStay", "ID,A\r\n1,x\r\n", {{"ID", "A\r"}, {"1", "x\r"}, {""}}},
        SplitCase{"LoneCarriageReturnIsNoLineEnd", "1\r2", {{"1\r2"}}},
        SplitCase{"QuotesAreNoEscape", "\"a,b\"", {{"\"a", "b\""}}},
        SplitCase{"EmptyText", "", {{""}}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(CsvReadWrite, LoadsTheTextOfAResource) {
  auto asset = std::make_shared<const engine::TextAsset>(engine::TextAsset{"12", "ID,SizeX\n7,2\n"});
  const std::optional<Table> table = CsvReadWrite::LoadTextFile(asset);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(*table, (Table{{"ID", "SizeX"}, {"7", "2"}, {""}}));
}

// The header counts as a row, so data starts at index 1 and a size of 1 means there is none.
TEST(CsvReadWrite, HeaderOnlyFileHasNoDataRow) {
  auto asset = std::make_shared<const engine::TextAsset>(engine::TextAsset{"h", "ID,SizeX,SizeY,SaveX,SaveY"});
  const std::optional<Table> table = CsvReadWrite::LoadTextFile(asset);
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->size(), 1u);
}

// A null asset is an accepted input: it gives an empty optional and exactly one warning, not an
// error.
TEST(CsvReadWrite, MissingResourceLogsAndGivesNoTable) {
  engine::LogCapture log;
  EXPECT_FALSE(CsvReadWrite::LoadTextFile(nullptr).has_value());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
  EXPECT_EQ(log.Lines()[0].message, "File does not exist.");
}

// The cells come out raw: whether they read as numbers is the number parser's call.
TEST(CsvReadWrite, CellsStayRawForTheNumberParser) {
  const Table table = CsvReadWrite::Split("7,\"3\",2\r\n");
  EXPECT_EQ(engine::ParseInt32(table[0][2]), 2);  // the carriage return is white space to it
  // The quotes are still part of the cell, so a quoted number is refused.
  EXPECT_THROW(engine::ParseInt32(table[0][1]), engine::FormatException);
}

}  // namespace
