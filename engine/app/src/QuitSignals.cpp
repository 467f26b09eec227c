#include "engine/sdl/QuitSignals.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/Context.h"
#include "engine/Log.h"

namespace engine::sdl {
namespace {

constexpr std::array<int, 3> kQuitSignals = {SIGTERM, SIGINT, SIGHUP};

// A signal may land on any thread, so the flag is a lock-free atomic rather than a plain
// sig_atomic_t: safe in a handler and seen by the loop's thread without a race.
static_assert(std::atomic<int>::is_always_lock_free);

struct SignalState {
  std::atomic<int> received{0};
  int pipe[2] = {-1, -1};
  std::array<struct sigaction, kQuitSignals.size()> previous{};
  bool installed = false;
};

SignalState g_signals;

extern "C" void OnQuitSignal(int) {
  const int savedErrno = errno;
  g_signals.received.store(1, std::memory_order_relaxed);
  const char byte = 1;
  // A full pipe already holds a wake-up; nothing more to say.
  [[maybe_unused]] const ssize_t written = ::write(g_signals.pipe[1], &byte, 1);
  errno = savedErrno;
}

void ClosePair(int (&fds)[2]) {
  for (int& fd : fds) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

bool OpenPipe(int (&fds)[2]) {
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) return true;
  Log::Warning(std::string("Cannot make a pipe for quit signals (") + std::strerror(errno) +
               "); a signal ends the game without saving");
  return false;
}

// Waits until one of `fds` can be read; false when poll fails for another reason than a signal.
bool WaitReadable(std::array<pollfd, 2>& fds, nfds_t count) {
  for (;;) {
    if (::poll(fds.data(), count, -1) >= 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> wake) {
  if (g_signals.installed) throw std::logic_error("quit signals are installed twice");
  g_signals.received.store(0);
  if (!OpenPipe(g_signals.pipe)) return;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a save under way goes on where the signal found it
  for (size_t i = 0; i < kQuitSignals.size(); ++i) sigaction(kQuitSignals[i], &action, &g_signals.previous[i]);
  g_signals.installed = true;
  if (!wake || !OpenPipe(stop_)) return;
  watcher_ = ThreadInContext([this, wake = std::move(wake)]() mutable { Watch(std::move(wake)); });
}

QuitSignals::~QuitSignals() {
  if (watcher_.joinable()) {
    const char byte = 1;
    if (::write(stop_[1], &byte, 1) != 1) Log::Error("Cannot stop the quit signal watcher");
    watcher_.join();
  }
  ClosePair(stop_);
  if (!g_signals.installed) return;
  for (size_t i = 0; i < kQuitSignals.size(); ++i) sigaction(kQuitSignals[i], &g_signals.previous[i], nullptr);
  g_signals.installed = false;
  ClosePair(g_signals.pipe);
}

bool QuitSignals::Received() { return g_signals.received.load(std::memory_order_relaxed) != 0; }

void QuitSignals::Watch(std::function<void()> wake) const {
  std::array<pollfd, 2> fds{{{stop_[0], POLLIN, 0}, {g_signals.pipe[0], POLLIN, 0}}};
  if (!WaitReadable(fds, 2)) return;
  if (fds[0].revents != 0) return;
  wake();
  // Once is enough: the loop ends. The signal's byte stays in the pipe, so only the stop is
  // waited for now.
  WaitReadable(fds, 1);
}

}  // namespace engine::sdl
