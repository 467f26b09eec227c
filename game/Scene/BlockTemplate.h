// The block template "Block": a rectangle with the block's picture, a group whose alpha the
// board sets, and the block component. Blocks take no pointer events, so the slot sectors
// beneath always receive the pointer.
#pragma once

inline constexpr const char* kBlockTemplatePath = "Block";

void RegisterBlockTemplate();
