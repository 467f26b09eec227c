// The main menu as the main scene places it: the menu "MainUI" over the whole canvas with its
// background, the centre card with the level display, the Play button, the column of menu
// buttons, the quit button and the language panel.
#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

class MainUI;
class LanguageManager;

namespace engine {
class Button;
}  // namespace engine

struct MainMenuPanel {
  engine::Ref<MainUI> menu;
  engine::Ref<engine::GameObject> settingsButton;  // "Right/ButtonSettings"
  engine::Ref<engine::Button> dailyPuzzleButton;   // "Center/ButtonDailyPuzzle", beside Get stars
  engine::Ref<engine::GameObject> dailyPuzzleDone; // its mark: today's is solved
};

// Builds the menu under `canvas`; its sixteen language buttons call `languages`. The caller
// wires the menu's _TextStarInfo to the star panel.
MainMenuPanel BuildMainMenu(engine::GameObject& canvas, LanguageManager& languages);
