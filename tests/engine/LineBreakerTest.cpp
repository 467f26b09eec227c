/*
 * Checks where a string is split into lines for a given pixel width. Each expected line is
 * compared with the piece of the input between the returned begin and end offsets, and the width
 * reported for it is checked with the same measuring function the breaker was given. At ten pixels
 * a character, a width of 40 holds four characters.
 */
#include <gtest/gtest.h>

#include "engine/app/LineBreaker.h"

namespace {

using engine::app::BreakLines;

// Every character is 10 pixels wide.
float Monospace(std::string_view text) {
  float width = 0;
  // Skips UTF-8 continuation bytes (10xxxxxx), so 你, three bytes long, adds 10 and not 30.
  for (unsigned char c : text) width += (c & 0xC0) != 0x80 ? 10.0f : 0.0f;
  return width;
}

std::vector<std::string> Lines(std::string_view text, float maxWidth) {
  std::vector<std::string> out;
  for (const auto& line : BreakLines(text, maxWidth, Monospace)) {
    out.emplace_back(text.substr(line.begin, line.end - line.begin));
    EXPECT_EQ(line.width, Monospace(out.back())) << out.back();
  }
  return out;
}

using Strings = std::vector<std::string>;

TEST(LineBreaker, BreaksAtBlanksAndLineFeeds) {
  struct Case {
    std::string text;
    float width;
    Strings lines;
  };
  // A width of 0 sets no limit, so only line feeds break there. Blanks at a break or at the end
  // belong to no line, and empty text still gives one empty line.
  const std::vector<Case> cases = {
      {"one two three", 0, {"one two three"}},
      {"one two three", 80, {"one two", "three"}},
      {"one two three", 130, {"one two three"}},
      {"one  two   ", 40, {"one", "two"}},
      {"a\nb\r\nc", 0, {"a", "b", "c"}},
      {"first\n\nthird", 100, {"first", "", "third"}},
      {"", 100, {""}},
      {"abcdefghij xy", 40, {"abcd", "efgh", "ij", "xy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lines(c.text, c.width), c.lines);
  }
}

TEST(LineBreaker, BreaksChineseJapaneseAndKoreanBetweenCharacters) {
  struct Case {
    std::string text;
    float width;
    Strings lines;
  };
  const std::vector<Case> cases = {
      {"你已经完成所有关卡", 40, {"你已经完", "成所有关", "卡"}},
      {"すべてのレベル", 30, {"すべて", "のレベ", "ル"}},
      // Closing punctuation never starts a line; it pulls the character before it along.
      {"游戏消耗。奖励", 40, {"游戏消", "耗。奖励"}},
      // A Latin word inside stays whole.
      {"第Level一", 50, {"第", "Level", "一"}},
      {"한국어 텍스트", 30, {"한국어", "텍스트"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Lines(c.text, c.width), c.lines);
  }
}

TEST(LineBreaker, ACharacterWiderThanTheLineStillTakesOne) {
  EXPECT_EQ(Lines("ab", 5), (Strings{"a", "b"}));
}

}  // namespace
