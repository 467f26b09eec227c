// Breaks text into lines that fit a width: at line feeds, at blanks, and between the
// characters of Chinese, Japanese and Korean text, which has no blanks between words.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine::app {

struct TextLine {
  size_t begin = 0, end = 0;  // byte range in the text, blanks at the break left out
  float width = 0;
};

using MeasureWidth = std::function<float(std::string_view)>;

// With `maxWidth` <= 0 text breaks only at line feeds. A word wider than the line breaks
// between its characters, so nothing spills past the width unless one character does.
std::vector<TextLine> BreakLines(std::string_view text, float maxWidth, const MeasureWidth& measure);

}  // namespace engine::app
