// The real game and the reference model played side by side through the same actions, each
// turned into the input a person would give: drags from the list and from the board to
// anywhere, taps, the secondary button, keys, the toolbar and the designer's tools. After every
// action the game's books must agree with the model's.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "HoldingsModel.h"
#include "engine/Input.h"
#include "support/game/LiveGame.h"

struct ModelAction {
  enum class Kind { DragList, DragBoard, TapBoard, TapOff, CallOff, Control, Keys, Wheel };
  enum class CallOff { None, Escape, SecondaryButton, FocusLost, SecondFinger };

  Kind kind = Kind::Control;
  int32_t index = 0;           // DragList: a button among those on show
  IntVector2 from;             // DragBoard, TapBoard: the slot pressed
  int32_t fromQuad = 1;
  DropPoint to;                // DragList, DragBoard, TapOff
  CallOff callOff = CallOff::None;  // during a drag, before the release; CallOff: on its own
  bool touch = false;          // a finger instead of the mouse
  std::string name;            // Control: the control's object name; Keys: the chord

  // One line, read back by Parse: "drag-list 3 to slot 4 5 2 escape touch".
  std::string Text() const;
  static ModelAction Parse(const std::string& line);
};

class ModelRun {
 public:
  // Level `level` in play, with the designer's tools shown and stars to spare.
  ModelRun(int32_t level, uint32_t seed);

  // A random action fit for what the game shows now.
  ModelAction Next(std::mt19937& random) const;
  // Plays one action on both; the first disagreement found, or nothing.
  std::optional<std::string> Play(const ModelAction& action);

  const HoldingsModel& model() const { return model_; }
  // Every input event so far, as the lines of a replay file.
  const std::vector<std::string>& replayLines() const { return lines_; }
  static std::string PrefsJson(int32_t level);

 private:
  void Frame(std::vector<engine::InputEvent> events = {});
  void Pointer(engine::InputEvent::Type type, engine::Vector2 p, int button = 0);
  void Finger(engine::TouchPhase phase, engine::Vector2 p, int finger = 0);
  void Release(const ModelAction& a, engine::Vector2 p);
  void CallOffNow(ModelAction::CallOff callOff, engine::Vector2 p);
  void Drag(const ModelAction& a, engine::Vector2 from);
  void Tap(engine::Vector2 p);
  engine::Vector2 PointOf(const DropPoint& at) const;
  std::optional<std::string> PlayControl(const std::string& name);
  std::optional<std::string> Compare() const;
  HoldingsModel::RowRecord FindRowRecord(const LevelRow& row) const;

  // Seeded before the game is built: its tools draw at start-up (the presets' qualities decide
  // what the quality filter shows).
  struct Seeded {
    explicit Seeded(uint32_t seed);
  } seeded_;
  testsupport::LiveGame live_;
  HoldingsModel model_;
  bool addToList_ = false;
  std::string category_ = "ButtonCategoryAll";
  std::vector<std::string> lines_;
  int frame_ = 0;
};
