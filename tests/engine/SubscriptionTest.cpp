// Listeners hear a notification while their subscription lives; copies of a subscription hear
// nothing, and listeners may come and go while a notification runs.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/Subscription.h"

namespace {

using engine::Listeners;
using engine::Subscription;

TEST(Subscription, ListensWhileItLivesAndCopiesStartUnsubscribed) {
  Listeners listeners;
  int heard = 0;
  Subscription kept = listeners.Add([&heard] { ++heard; });
  const Subscription copy = kept;
  EXPECT_TRUE(kept);
  EXPECT_FALSE(copy);
  listeners.Notify("test");
  EXPECT_EQ(heard, 1) << "the copy adds no second call";

  Subscription moved = std::move(kept);
  listeners.Notify("test");
  EXPECT_EQ(heard, 2);
  moved = {};
  listeners.Notify("test");
  EXPECT_EQ(heard, 2);
}

TEST(Subscription, ListenersMayComeAndGoWhileANotificationRuns) {
  Listeners listeners;
  std::vector<int> heard;
  std::optional<Subscription> second, added;
  const Subscription first = listeners.Add([&] {
    heard.push_back(1);
    second.reset();
    if (!added) added = listeners.Add([&] { heard.push_back(3); });
  });
  second = listeners.Add([&] { heard.push_back(2); });
  // Many dropped subscriptions are swept as new ones come, without losing the live ones.
  for (int i = 0; i < 100; ++i) (void)listeners.Add([&] { heard.push_back(-1); });

  listeners.Notify("test");
  EXPECT_EQ(heard, (std::vector<int>{1})) << "dropped before its turn, added for the next time";
  listeners.Notify("test");
  EXPECT_EQ(heard, (std::vector<int>{1, 1, 3}));
}

TEST(Subscription, AFailingListenerIsLoggedAndTheOthersStillHear) {
  engine::LogCapture log;
  Listeners listeners;
  int heard = 0;
  const Subscription failing = listeners.Add([] { throw std::runtime_error("no table"); });
  const Subscription other = listeners.Add([&heard] { ++heard; });
  listeners.Notify("Localization.OnLocaleChanged");
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "Localization.OnLocaleChanged"));
}

}  // namespace
