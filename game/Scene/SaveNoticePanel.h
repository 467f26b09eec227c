// "SaveNoticeUI": the banner at the bottom of the screen that says progress cannot be saved,
// drawn above every screen, with its close button "Banner/ButtonClose".
#pragma once

#include "engine/GameObject.h"

class SaveNoticeUI;

SaveNoticeUI& BuildSaveNoticePanel(engine::GameObject& canvas);
