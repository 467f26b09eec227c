/*
 * Draws one level's tile from the level reached and the stored best, and starts that level on a
 * press. Start only wires the button; the look changes only when Show is called.
 */
#include "Script/UI/LevelMapTile.h"

#include "Script/GameFlow.h"
#include "Script/Misc/LevelBest.h"
#include "Script/Misc/Require.h"
#include "Script/UI/SpriteLookup.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

namespace {

constexpr float kLockedAlpha = 0.55f;
constexpr engine::Color kInkOnReached = engine::Color::White();
constexpr engine::Color kInk = engine::Color::FromBytes(0x34, 0x3B, 0x4C);

}  // namespace

void LevelMapTile::Start() {
  // The number is copied into the listener, so `level` must be set before Start; a later change
  // would not alter what a press plays.
  const int32_t tileLevel = level;
  button->onClick.AddListener([tileLevel] { RequireGameManager().PlayLevel(tileLevel); });
}

void LevelMapTile::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(button);
  visit(number);
  visit(stars);
  visit(starRow);
  visit(lock);
}

void LevelMapTile::Show(int32_t reached) {
  const bool open = rules::LevelOpen(level, reached);
  // With 5 reached, only tile 5 gets the primary art and the white number.
  const bool isReached = level == reached;
  button->SetInteractable(open);
  RequireComponent<engine::CanvasGroup>(gameObject()).SetAlpha(open ? 1 : kLockedAlpha);
  lock->gameObject().SetActive(!open);
  starRow->SetActive(open);
  const int32_t best = LevelBest::Read(level);
  // The stars are set on a locked tile too, though its row is hidden.
  for (int32_t i = 0; i < rules::kLevelReward; ++i) {
    SetSpriteOrLog(*stars[static_cast<size_t>(i)], i < best ? "Image/ui/star" : "Image/ui/star_empty");
  }
  if (auto* art = gameObject().GetComponent<engine::Image>()) {
    SetSpriteOrLog(*art, isReached ? "Image/ui/button_primary" : "Image/ui/button");
  }
  number->SetColor(isReached ? kInkOnReached : kInk);
}
