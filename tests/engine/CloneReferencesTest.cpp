// Every component type of the engine keeps its references right through Instantiate: those that
// led inside the copied tree lead to the copies, those that led outside stay.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "engine/Ui/ToggleGroup.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "support/CloneReferences.h"

namespace {

using namespace engine;

// A copy that forgets where its reference led, as a hand-written copy might.
class ForgetfulCopy : public Cloneable<ForgetfulCopy> {
 public:
  ForgetfulCopy() = default;
  ForgetfulCopy(const ForgetfulCopy& other) : Cloneable(other) {}
  Ref<GameObject> target;
  void VisitReferences(ReferenceVisitor& visit) override { visit(target); }
};

class CloneReferencesTest : public ::testing::Test {
 protected:
  CloneReferencesTest() {
    runtime.Load([this](Scene& scene) {
      holder = scene.CreateRoot("Holder");
      holder->SetActive(false);  // nothing wakes
    });
  }

  HeadlessRuntime runtime;
  GameObject* holder = nullptr;
};

TEST_F(CloneReferencesTest, EveryEngineComponentRemapsWhatItDeclares) {
  const std::vector<testsupport::ComponentType> types =
      testsupport::ComponentTypes<AudioSource, Button, Canvas, CanvasGroup, ContentSizeFitter, Dropdown,
                                  GridLayoutGroup, HorizontalLayoutGroup, Image, InputField, LayoutElement, ScrollRect,
                                  Slider, SortingLayer, Text, Toggle, ToggleGroup, VerticalLayoutGroup>();
  EXPECT_EQ(testsupport::CloneReferenceFaults(types, *holder), std::vector<std::string>{});
  // The check sees the fields: the widgets that point at parts of themselves declare them.
  Slider& slider = *holder->AddChild("Slider")->AddComponent<Slider>();
  EXPECT_EQ(testsupport::DeclaredReferences(slider), 3) << "target graphic, fill and handle";
}

TEST_F(CloneReferencesTest, ACopyThatLosesAReferenceIsFound) {
  const auto faults = testsupport::CloneReferenceFaults(testsupport::ComponentTypes<ForgetfulCopy>(), *holder);
  EXPECT_EQ(faults, (std::vector<std::string>{"ForgetfulCopy: reference 0, inside the tree, does not lead to the copy",
                                              "ForgetfulCopy: reference 0, outside the tree, does not stay"}));
}

}  // namespace
