// The scene model: lifecycle order, Instantiate, deferred destroy, lookups and the error guard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

// Shared by all recorders in the order their callbacks run. SetUp empties it, and tests clear it
// again midway to look only at what the next step or call delivers.
std::vector<std::string> g_calls;

// Records every lifecycle callback as "<name>.<callback>".
class Recorder : public Cloneable<Recorder> {
 public:
  std::string label = "?";
  void Awake() override { g_calls.push_back(label + ".Awake"); }
  void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
  void Start() override { g_calls.push_back(label + ".Start"); }
  void Update() override { g_calls.push_back(label + ".Update"); }
  void FixedUpdate() override { g_calls.push_back(label + ".FixedUpdate"); }
  void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// Holds references inside and outside its tree.
class Linker : public Cloneable<Linker> {
 public:
  Ref<GameObject> child;
  Ref<GameObject> outside;
  Ref<Recorder> recorder;
  // Passes on all three Refs, so the visitor meets both kinds: those that point into the copied
  // tree and the one that points out of it.
  void VisitReferences(ReferenceVisitor& visit) override {
    visit(child);
    visit(outside);
    visit(recorder);
  }
};

class Thrower : public Cloneable<Thrower> {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

// The label is set only after AddComponent returns, so a callback run inside that call would be
// recorded under "?". Inside a Load callback this does not matter, as waking comes after the scene
// is built.
Recorder* AddRecorder(GameObject* o, std::string label) {
  auto* r = o->AddComponent<Recorder>();
  r->label = std::move(label);
  return r;
}

class SceneModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    Log::SetConsole(false);
  }
  void TearDown() override { Log::SetConsole(true); }
  // Keeps the recorded order. The leading dot in a suffix matters: "a.FixedUpdate" ends with
  // "Update" but not with ".Update", so the two callbacks stay apart.
  std::vector<std::string> Calls(std::string_view suffix) const {
    std::vector<std::string> out;
    for (const auto& c : g_calls)
      if (c.ends_with(suffix)) out.push_back(c);
    return out;
  }
  HeadlessRuntime rt;
};

TEST_F(SceneModelTest, EveryAwakeAndOnEnableRunBeforeAnyStartAndStartBeforeTheFirstUpdate) {
  rt.Load([](Scene& s) {
    GameObject* a = s.CreateRoot("A");
    AddRecorder(a, "a");
    AddRecorder(a->AddChild("B"), "b");
    AddRecorder(s.CreateRoot("C"), "c");
  });
  // Load alone wakes the objects, parent before child and one root after the other, with Awake and
  // OnEnable paired for each object. Start waits for the first step.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"}));
  g_calls.clear();
  rt.Step(1, 0.02f);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update"}));
}

TEST_F(SceneModelTest, FixedStepsRunBeforeUpdateForTheComponentsThatWantThem) {
  Recorder* a = nullptr;
  rt.Load([&](Scene& s) {
    a = AddRecorder(s.CreateRoot("A"), "a");
    AddRecorder(s.CreateRoot("B"), "b");
  });
  rt.Step(1, 0.01f);  // starts; no whole fixed step yet
  a->SetWantsFixedUpdate(true);
  g_calls.clear();
  rt.Step(1, 0.05f);  // 0.06 accumulated: three steps
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.FixedUpdate", "a.FixedUpdate", "a.FixedUpdate", "a.Update", "b.Update"}));

  // Steps nobody wants are still counted, so the wanted ones keep falling on the same frames.
  a->SetWantsFixedUpdate(false);
  rt.Step(1, 0.03f);  // one step, unwanted; 0.01 left over
  a->SetWantsFixedUpdate(true);
  g_calls.clear();
  // The 0.01 left over and this 0.01 make one fixed step of 0.02. Had the unwanted time been
  // dropped there would be no step here, and had it been saved up, 0.04 would give two.
  rt.Step(1, 0.01f);
  EXPECT_EQ(Calls(".FixedUpdate"), (std::vector<std::string>{"a.FixedUpdate"}));

  // An inactive component gets no steps and keeps nobody awake for them.
  a->gameObject().SetActive(false);
  // The component's own wish is still set to true here; it is the inactive object that takes it
  // out of the scene's answer.
  EXPECT_FALSE(rt.scene().WantsFixedUpdate());
  g_calls.clear();
  rt.Step(1, 0.05f);
  EXPECT_TRUE(Calls(".FixedUpdate").empty());
}

TEST_F(SceneModelTest, ActivationDeliversEnableAndDisableAndAwakeOnlyOnce) {
  GameObject* b = nullptr;
  rt.Load([&](Scene& s) {
    GameObject* a = s.CreateRoot("A");
    b = a->AddChild("B");
    // Switched off before the recorder is added and before the scene wakes, so the first
    // SetActive(true) below is what delivers Awake. The second one delivers OnEnable alone.
    b->SetActive(false);
    AddRecorder(b, "b");
  });
  EXPECT_TRUE(g_calls.empty());  // inactive objects are not woken
  b->SetActive(true);
  b->SetActive(false);
  b->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.OnDisable", "b.OnEnable"}));
  rt.Step();
  EXPECT_EQ(Calls(".Start").size(), 1u);
}

TEST_F(SceneModelTest, InstantiatedObjectsStartAtTheNextStartPhase) {
  rt.Load([](Scene& s) { s.CreateRoot("A"); });
  rt.Step();
  auto tmpl = std::make_unique<GameObject>("T");
  AddRecorder(tmpl.get(), "t");
  EXPECT_TRUE(g_calls.empty());  // a template is outside the scene
  GameObject* copy = Instantiate(*tmpl);
  EXPECT_EQ(copy->name, "T(Clone)");
  // The copy already carries the label "t" when it wakes, so its fields are copied before Awake
  // runs.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
  rt.Step();
  // Template and copy share the label "t", so a count of one also shows that the template itself
  // gets no callbacks.
  EXPECT_EQ(Calls(".Start").size(), 1u);
  EXPECT_EQ(Calls(".Update").size(), 1u);
}

TEST_F(SceneModelTest, InstantiateRemapsReferencesInsideTheTreeAndKeepsThoseOutside) {
  GameObject* outside = nullptr;
  rt.Load([&](Scene& s) { outside = s.CreateRoot("Outside"); });
  auto tmpl = std::make_unique<GameObject>("Root");
  GameObject* child = tmpl->AddChild("Child");
  auto* linker = tmpl->AddComponent<Linker>();
  linker->child = child;
  linker->outside = outside;
  linker->recorder = AddRecorder(child, "r");

  // `outside` serves both as the new parent and as the target of the outside reference. Being the
  // parent does not make it part of the copied tree, so that reference must stay as it is.
  GameObject* copy = Instantiate(*tmpl, outside);
  auto* copied = copy->GetComponent<Linker>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->child.Get(), copy->FindChild("Child"));
  EXPECT_NE(copied->child.Get(), child);
  EXPECT_EQ(copied->outside.Get(), outside);
  EXPECT_EQ(copied->recorder.Get(), copy->FindChild("Child")->GetComponent<Recorder>());
  EXPECT_EQ(copy->parent(), outside);
}

TEST_F(SceneModelTest, InstantiateWithoutParentKeepsTheOriginalsWorldPlacement) {
  GameObject* star = nullptr;
  rt.Load([&](Scene& s) {
    GameObject* canvas = s.CreateRoot("Canvas");
    canvas->transform().SetLocalScale({0.5f, 0.5f, 1});
    canvas->transform().SetAnchoredPosition({100, 50});
    star = canvas->AddChild("Star");
    star->transform().SetAnchoredPosition({40, 20});
  });
  // The star's world position is 100 + 0.5 * 40 = 120 and 50 + 0.5 * 20 = 60, and its world scale
  // is 0.5. Without a parent the copy must hold these itself; put back under the canvas with its
  // world placement kept, its local scale is 0.5 / 0.5 = 1 again.
  GameObject* copy = Instantiate(*star);
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_EQ(copy->transform().position(), star->transform().position());
  copy->SetParent(star->parent(), true);
  EXPECT_EQ(copy->transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(copy->transform().position(), (Vector3{120, 60, 0}));
}

TEST_F(SceneModelTest, DestroyTakesEffectAtTheEndOfTheFrameAndReferencesThenGoMissing) {
  GameObject* a = nullptr;
  rt.Load([&](Scene& s) {
    a = s.CreateRoot("A");
    AddRecorder(a, "a");
    AddRecorder(a->AddChild("B"), "b");
  });
  rt.Step();
  Ref<GameObject> ref(a);
  Ref<Recorder> rec(a->FindChild("B")->GetComponent<Recorder>());
  Destroy(a);
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref->name, "A");  // still readable this frame
  // Lookup by name skips a destroyed object at once, while references made earlier still reach it
  // until the frame ends.
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  g_calls.clear();
  rt.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rec);
  // A missing reference throws when used instead of following a dangling pointer. The raw pointer
  // `a` has no such guard and must not be used after this step.
  EXPECT_THROW((void)ref->name, MissingReference);
  EXPECT_EQ(Calls(".OnDestroy"), (std::vector<std::string>{"a.OnDestroy", "b.OnDestroy"}));
  EXPECT_TRUE(Calls(".Update").empty());
}

TEST_F(SceneModelTest, DestroyingAComponentRemovesOnlyIt) {
  GameObject* a = nullptr;
  rt.Load([&](Scene& s) { a = s.CreateRoot("A"); });
  Recorder* r = AddRecorder(a, "a");
  Destroy(r);
  // The component is hidden from GetComponent straight away, before the step that clears it from
  // components().
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  rt.Step();
  EXPECT_EQ(a->components().size(), 1u);  // the transform stays
  EXPECT_EQ(Calls(".OnDestroy").size(), 1u);
}

TEST_F(SceneModelTest, FindSeesActiveObjectsOnlyWhilePathLookupSeesInactiveOnes) {
  rt.Load([](Scene& s) {
    GameObject* menu = s.CreateRoot("Menu");
    GameObject* right = menu->AddChild("Right");
    right->AddChild("ButtonSound")->tag = "Sound";
    // Only the parent is switched off. ButtonSound is active in itself, yet Find and FindWithTag
    // pass it over because an ancestor is inactive.
    right->SetActive(false);
    menu->AddChild("Visible")->tag = "Shown";
  });
  GameObject* menu = GameObject::Find("Menu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(GameObject::Find("ButtonSound"), nullptr);
  EXPECT_EQ(GameObject::FindWithTag("Sound"), nullptr);
  EXPECT_NE(GameObject::FindWithTag("Shown"), nullptr);
  GameObject* sound = menu->FindChild("Right/ButtonSound");
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->Path(), "Menu/Right/ButtonSound");
  EXPECT_EQ(menu->FindChild("Right/Missing"), nullptr);
}

TEST_F(SceneModelTest, SetParentKeepsTheWorldPositionAndMovesToTheEnd) {
  GameObject *a = nullptr, *b = nullptr, *c = nullptr;
  rt.Load([&](Scene& s) {
    a = s.CreateRoot("A");
    a->transform().SetAnchoredPosition({300, 200});
    b = s.CreateRoot("B");
    b->transform().SetAnchoredPosition({10, 10});
    c = b->AddChild("C");
    b->AddChild("D");
  });
  EXPECT_EQ(c->GetSiblingIndex(), 0);
  // World placement is kept by default: C stays at (10, 10), so under A at (300, 200) its local
  // position becomes 10 - 300 = -290 and 10 - 200 = -190.
  c->SetParent(a);
  EXPECT_EQ(c->transform().position(), (Vector3{10, 10, 0}));
  EXPECT_EQ(c->transform().localPosition(), (Vector3{-290, -190, 0}));
  // With false the local position is kept instead, so the world position becomes 10 - 290 = -280
  // and 10 - 190 = -180. C was first under B and now comes after D, at index 1.
  c->SetParent(b, false);
  EXPECT_EQ(c->GetSiblingIndex(), 1);
  EXPECT_EQ(c->transform().position(), (Vector3{-280, -180, 0}));
}

TEST_F(SceneModelTest, RectTransformPlacesChildrenByAnchorsAndPivot) {
  GameObject* panel = nullptr;
  rt.Load([&](Scene& s) {
    panel = s.CreateRoot("Panel");
    panel->transform().SetPivot({0, 0});
    panel->transform().SetSizeDelta({225, 175});
  });
  GameObject* slot = panel->AddChild("Slot");
  // Both anchors and the pivot sit at the lower left corner, so anchored and local position agree
  // and the size delta is the size itself.
  slot->transform().SetAnchors({0, 0}, {0, 0});
  slot->transform().SetPivot({0, 0});
  slot->transform().SetSizeDelta({50, 50});
  slot->transform().SetLocalPosition({160, 110, 0});
  EXPECT_EQ(slot->transform().anchoredPosition(), (Vector2{160, 110}));
  EXPECT_EQ(slot->transform().worldRect(), (Rect{160, 110, 50, 50}));

  GameObject* fill = panel->AddChild("Fill");
  // Anchors at opposite corners stretch the child with its parent, and the size delta is added to
  // the parent's size: 225 - 20 = 205 and 175 - 20 = 155. The missing 20 is split evenly, which
  // leaves a margin of 10 on each side.
  fill->transform().SetAnchors({0, 0}, {1, 1});
  fill->transform().SetSizeDelta({-20, -20});
  EXPECT_EQ(fill->transform().size(), (Vector2{205, 155}));
  EXPECT_EQ(fill->transform().worldRect(), (Rect{10, 10, 205, 155}));
}

TEST_F(SceneModelTest, AThrowingCallbackIsLoggedWithItsObjectAndTheFrameGoesOn) {
  LogCapture log;
  rt.Load([](Scene& s) {
    // Bad is created first and so updated first; if its exception ended the frame, Good would get
    // no Update.
    s.CreateRoot("Bad")->AddComponent<Thrower>();
    AddRecorder(s.CreateRoot("Good"), "good");
  });
  rt.Step();
  EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "Thrower.Update on 'Bad': boom"));
  EXPECT_EQ(Calls("good.Update").size(), 1u);
}

TEST_F(SceneModelTest, TweenMovesToTheTargetAndThenCompletes) {
  GameObject* star = nullptr;
  rt.Load([&](Scene& s) { star = s.CreateRoot("Star"); });
  int completed = 0;
  Tween::MoveTo(*star, {150, 300, 0}, 1.5f, false, [&] { ++completed; });
  rt.Step(45, 1.0f / 60);  // 0.75 s: past half way with ease-out
  // At half of the 1.5 s a linear tween would be at exactly 75, so a larger x shows the easing.
  EXPECT_GT(star->transform().position().x, 75);
  EXPECT_EQ(completed, 0);
  // 45 + 46 = 91 steps make about 1.517 s, one step more than the tween needs, so rounding in the
  // summed times cannot leave it unfinished. The extra time must neither overshoot the target nor
  // call the completion twice.
  rt.Step(46, 1.0f / 60);
  EXPECT_EQ(star->transform().position(), (Vector3{150, 300, 0}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Tween::Active());
}

}  // namespace
