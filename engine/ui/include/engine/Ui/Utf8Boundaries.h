// Where a caret may stand in UTF-8 text: between characters as a reader sees them, so a caret
// never splits a multi-byte character, nor a letter from the accents combined with it.
// Malformed bytes count as one character each, so every position stays reachable.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// The boundary after `at` (the text's size at the end).
size_t NextBoundary(std::string_view text, size_t at);
// The boundary before `at` (0 at the start).
size_t PreviousBoundary(std::string_view text, size_t at);
// The nearest boundary at or before `at`.
size_t BoundaryAtOrBefore(std::string_view text, size_t at);
// Code points, as character limits count them.
int CodePointCount(std::string_view text);

}  // namespace engine::utf8
