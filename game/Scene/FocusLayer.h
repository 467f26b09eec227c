// The keyboard's and controllers' focus: "KeyboardFocus" over the whole canvas with its ring
// "FocusRing", drawn above every screen and hidden until a key or a controller button is used.
#pragma once

#include "engine/GameObject.h"

class PlayFocus;
struct BoardPanel;
struct ItemListPanel;

PlayFocus& BuildFocusLayer(engine::GameObject& canvas, const BoardPanel& board, const ItemListPanel& list);
