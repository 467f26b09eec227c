// The designer panel in the main scene: on screen, and clear of the board, the list and the star
// panel it is used beside.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "support/game/LiveGame.h"

namespace {

engine::Rect RectOf(const std::string& path) {
  const engine::GameObject* object = engine::GameObject::Find("Canvas")->FindChild(path);
  if (!object) throw std::logic_error("no " + path);
  return object->transform().worldRect();
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) { return a.Intersect(b).width > 0; }

TEST(DesignerPanelLayout, LiesOnScreenBesideTheBoardTheListAndTheStarPanel) {
  testsupport::LiveGame live;
  const engine::Rect panel = RectOf("DesignerPanel");
  const engine::Rect screen{0, 0, 1920, 1080};
  EXPECT_EQ(panel.Intersect(screen), panel);
  for (const char* neighbour : {"BoardArea/InvenPanel", "ItemListPanel", "StarInfoUI"}) {
    EXPECT_FALSE(Overlap(panel, RectOf(neighbour))) << neighbour;
  }
}

}  // namespace
