/*
 * Checks that posted work waits for Drain, runs in posting order and that an exception is logged
 * without losing the items after it. Work posted during a drain stays queued for the next one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Context.h"
#include "engine/Log.h"
#include "engine/MainLoopQueue.h"

namespace {

using engine::MainLoopQueue;

TEST(MainLoopQueue, RunsPostedWorkInOrderAndAThrowingItemDoesNotStopTheRest) {
  engine::LogCapture log;
  std::vector<int> ran;
  const auto post = [&ran] {
    MainLoopQueue::Post([&ran] { ran.push_back(1); });
    MainLoopQueue::Post([] { throw std::runtime_error("bad completion"); });
    MainLoopQueue::Post([&ran] {
      ran.push_back(3);
      MainLoopQueue::Post([&ran] { ran.push_back(4); });  // waits for the next drain
    });
  };
#ifdef __EMSCRIPTEN__
  post();  // the browser build has no threads
#else
  // Joined before the drain, so all three items are queued and the two threads do not touch `ran`
  // at the same time.
  engine::ThreadInContext(post).join();  // as the engine starts its workers
#endif

  MainLoopQueue::Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "bad completion"));
  EXPECT_FALSE(MainLoopQueue::Empty());

  MainLoopQueue::Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(MainLoopQueue::Empty());
}

}  // namespace
