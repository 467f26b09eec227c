// Quit signals only set a flag: saves they interrupt go on and leave a whole preference file.
#include "engine/sdl/QuitSignals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "engine/PlayerPrefs.h"
#include "support/TempDir.h"

namespace {

TEST(QuitSignals, SavesUnderASignalStormStillWriteWholeFiles) {
  testsupport::TempDir data;
  engine::PlayerPrefs::Open(data.path(), "prefs.json");
  for (int i = 0; i < 500; ++i) engine::PlayerPrefs::SetString("Key" + std::to_string(i), std::string(200, 'x'));
  engine::sdl::QuitSignals signals;
  std::atomic<bool> saving{true};
  std::thread storm([&] {
    while (saving) {
      kill(getpid(), SIGTERM);
      std::this_thread::yield();
    }
  });
  for (int round = 0; round < 50; ++round) {
    engine::PlayerPrefs::SetInt("Round", round);
    ASSERT_TRUE(engine::PlayerPrefs::Save()) << "round " << round;
    const nlohmann::json saved = nlohmann::json::parse(data.Read("prefs.json"), nullptr, false);
    ASSERT_FALSE(saved.is_discarded()) << "round " << round;
    ASSERT_EQ(saved.value("Round", -1), round);
    ASSERT_EQ(saved.size(), 501u);
  }
  saving = false;
  storm.join();
  // A signal still on its way is handled before the handlers go.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(engine::sdl::QuitSignals::Received());
  engine::PlayerPrefs::Reset();
}

}  // namespace
