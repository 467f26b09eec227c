/*
 * Checks how a pool lends out copies of a prototype, takes them back and turns away objects that
 * are not its own. Each copy carries a PooledObject naming its pool, and that link decides whether
 * a returned object is kept or destroyed. Kept copies wait inactive under the pool and are handed
 * out again, newest first, before a new one is made. Each test starts from an empty pool in a
 * small headless scene.
 */
#include "Script/Misc/ObjectPoolScript.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/HeadlessRuntime.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Ui/Image.h"

namespace {

// A pool of plain image objects standing at (300, 200), with one foreign object beside it.
class ObjectPoolTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    // Made before the scene loads, because the loading callback hands it to the pool. The fixture
    // owns it and it is not part of the scene, so it has to live as long as copies are taken.
    prototype_ = std::make_unique<engine::GameObject>("Piece");
    prototype_->AddComponent<engine::Image>();
    runtime_.Load([this](engine::Scene& scene) {
      engine::GameObject& poolObject = *scene.CreateRoot("Pool");
      poolObject.transform().SetPosition({300, 200, 0});
      pool_ = poolObject.AddComponent<ObjectPoolScript>();
      pool_->prefab = prototype_.get();
      holder_ = scene.CreateRoot("Holder");
    });
    runtime_.Step();
  }

  engine::HeadlessRuntime runtime_;
  std::unique_ptr<engine::GameObject> prototype_;
  engine::Ref<ObjectPoolScript> pool_;
  engine::Ref<engine::GameObject> holder_;
};

TEST_F(ObjectPoolTest, AFirstTakeMakesACopyThatNamesItsPool) {
  engine::GameObject& piece = pool_->GetObject();
  EXPECT_NE(&piece, prototype_.get());
  ASSERT_NE(piece.GetComponent<PooledObject>(), nullptr);
  EXPECT_EQ(piece.GetComponent<PooledObject>()->pool.Get(), pool_.Get());
  EXPECT_TRUE(piece.activeSelf());
  EXPECT_EQ(piece.parent(), nullptr);
}

TEST_F(ObjectPoolTest, ReturnedCopiesWaitInactiveAtThePoolAndComeBackLastInFirstOut) {
  engine::GameObject& a = pool_->GetObject();
  engine::GameObject& b = pool_->GetObject();
  // Gives the copy a parent and a place of its own, so that its return has both to undo.
  a.SetParent(holder_.Get());
  a.transform().SetPosition({5, 7, 0});
  pool_->ReturnObject(a);
  pool_->ReturnObject(b);

  EXPECT_FALSE(a.activeSelf());
  EXPECT_EQ(a.parent(), &pool_->gameObject());
  EXPECT_EQ(a.transform().position(), engine::Vector3(300, 200, 0));

  EXPECT_EQ(&pool_->GetObject(), &b);
  engine::GameObject& again = pool_->GetObject();
  EXPECT_EQ(&again, &a);
  EXPECT_TRUE(again.activeSelf());
  EXPECT_EQ(again.parent(), nullptr);  // whatever parent it had when it was returned
  EXPECT_TRUE(pool_->inactiveInstances.empty());
}

// The pool resets neither colour nor size, so whoever takes a copy must set all it relies on.
TEST_F(ObjectPoolTest, ACopyKeepsWhatItsLastUserChanged) {
  engine::GameObject& piece = pool_->GetObject();
  piece.GetComponent<engine::Image>()->SetColor({1, 0, 0, 1});
  piece.transform().SetSizeDelta({45, 45});
  pool_->ReturnObject(piece);

  engine::GameObject& again = pool_->GetObject();
  EXPECT_EQ(again.GetComponent<engine::Image>()->color(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(again.transform().sizeDelta(), engine::Vector2(45, 45));
}

TEST_F(ObjectPoolTest, AnObjectFromElsewhereIsDestroyedWithAWarning) {
  engine::LogCapture log;
  engine::GameObject& stranger = *holder_->AddChild("Stranger");
  // A Ref turns false once its object is destroyed, where the plain reference would dangle.
  engine::Ref<engine::GameObject> strangerRef = stranger;

  // Another pool's copy is a stranger too.
  engine::GameObject& otherPoolObject = *holder_->AddChild("OtherPool");
  // Shares the prototype, so its copy differs from this pool's copies only in the pool it names.
  auto& otherPool = *otherPoolObject.AddComponent<ObjectPoolScript>();
  otherPool.prefab = prototype_.get();
  engine::Ref<engine::GameObject> othersCopy = otherPool.GetObject();

  pool_->ReturnObject(stranger);
  pool_->ReturnObject(*othersCopy);
  // The destroyed objects are looked for only after a frame has run.
  runtime_.Step();

  EXPECT_FALSE(strangerRef);
  EXPECT_FALSE(othersCopy);
  EXPECT_TRUE(pool_->inactiveInstances.empty());
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning,
                             "Stranger was returned to a pool it wasn't spawned from! Destroying."));
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning,
                             "Piece(Clone) was returned to a pool it wasn't spawned from! Destroying."));
}

}  // namespace
