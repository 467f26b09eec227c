// The dead-end notice: a quiet line just above the board with its undo and tip buttons.
#pragma once

#include "engine/GameObject.h"

class DeadEndNoticeUI;
struct BoardPanel;

// Builds "DeadEndNoticeUI" over the top edge of `boardArea` and wires it to `board`.
DeadEndNoticeUI& BuildDeadEndNotice(engine::GameObject& boardArea, const BoardPanel& board);
