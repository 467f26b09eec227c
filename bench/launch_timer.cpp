// Times two programs' launches against each other, in turns (A B A B …), so that a machine
// whose speed drifts slows both alike: from the moment each is started to the line
// "MARK at N" it writes to standard error (N in nanoseconds of the monotonic clock; MARK is
// "first present" unless --mark says otherwise), or to its exit for one that writes none.
// Once marked, a program is asked to end (SIGTERM); with --rss-after, its resident memory is
// read that many seconds after the start first.
//
//   bench_launch [--runs N] [--mark MARK] [--rss-after SECONDS] -- A ARGS… -- B ARGS…
//
// "{run}" in an argument becomes the run's number, for a fresh folder each run. Prints, for A,
// B and the pairwise ratio A/B, the median (and the spread) of each figure:
//   launch_a_ms MEDIAN MIN MAX / launch_b_ms … / launch_ratio … / rss_a_mb … / rss_b_mb …
//   rss_difference_mb MEDIAN MIN MAX
// and a line "unmarked A|B COUNT" for each program that ended some runs without its mark.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Command = std::vector<std::string>;

struct Launch {
  double milliseconds = 0;  // to the mark, or to the exit
  bool marked = false;
  std::optional<double> rssMegabytes;
};

int64_t NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

std::string Substituted(const std::string& arg, int run) {
  std::string out = arg;
  for (size_t at = out.find("{run}"); at != std::string::npos; at = out.find("{run}", at)) {
    out.replace(at, 5, std::to_string(run));
  }
  return out;
}

std::optional<double> RssMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
  }
  return std::nullopt;
}

// N of the first "MARK at N" in what the program wrote.
std::optional<int64_t> MarkedAt(const std::string& output, const std::string& mark) {
  const std::string line = mark + " at ";
  const size_t at = output.find(line);
  if (at == std::string::npos || output.find('\n', at) == std::string::npos) return std::nullopt;  // not whole yet
  return std::strtoll(output.c_str() + at + line.size(), nullptr, 10);
}

Launch Run(const Command& command, int run, const std::string& mark, std::optional<double> rssAfter) {
  std::vector<std::string> args;
  for (const std::string& a : command) args.push_back(Substituted(a, run));
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const int64_t started = NowNs();
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "bench_launch: cannot start %s\n", argv[0]);
    std::exit(2);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);

  // Reads what it writes as it comes, so a full pipe never stalls it, until it has exited.
  Launch launch;
  std::string output;
  std::optional<int64_t> marked;
  const int64_t rssAt = rssAfter ? started + static_cast<int64_t>(*rssAfter * 1e9) : 0;
  bool askedToEnd = false;
  for (;;) {
    int timeoutMs = -1;
    if (rssAfter && !launch.rssMegabytes) timeoutMs = static_cast<int>(std::max<int64_t>(0, (rssAt - NowNs()) / 1000000));
    pollfd readable{out[0], POLLIN, 0};
    const int ready = poll(&readable, 1, timeoutMs);
    if (ready < 0 && errno != EINTR) break;
    if (rssAfter && !launch.rssMegabytes && NowNs() >= rssAt) launch.rssMegabytes = RssMegabytes(pid);
    if (ready > 0) {
      char buffer[4096];
      const ssize_t got = read(out[0], buffer, sizeof buffer);
      if (got == 0) break;
      if (got > 0) output.append(buffer, static_cast<size_t>(got));
      if (!marked) marked = MarkedAt(output, mark);
    }
    const bool done = rssAfter ? launch.rssMegabytes.has_value() : marked.has_value();
    if (done && !askedToEnd) {
      kill(pid, SIGTERM);
      askedToEnd = true;
    }
  }
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const int64_t ended = NowNs();
  launch.marked = marked.has_value();
  launch.milliseconds = static_cast<double>((marked ? *marked : ended) - started) / 1e6;
  return launch;
}

struct Spread {
  double median, min, max;
};

Spread Of(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return {median, v.front(), v.back()};
}

void Print(const char* name, const std::vector<double>& values) {
  if (values.empty()) return;
  const Spread s = Of(values);
  std::printf("%s %.3f %.3f %.3f\n", name, s.median, s.min, s.max);
}

[[noreturn]] void Usage() {
  std::fprintf(stderr, "usage: bench_launch [--runs N] [--mark MARK] [--rss-after SECONDS] -- A ARGS... -- B ARGS...\n");
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 7;
  std::string mark = "first present";
  std::optional<double> rssAfter;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--mark") && i + 1 < argc) mark = argv[++i];
    else if (!std::strcmp(argv[i], "--rss-after") && i + 1 < argc) rssAfter = std::atof(argv[++i]);
    else Usage();
  }
  Command a, b;
  Command* filling = nullptr;
  for (; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--")) {
      filling = filling == nullptr ? &a : &b;
      continue;
    }
    if (!filling) Usage();
    filling->push_back(argv[i]);
  }
  if (a.empty() || b.empty() || runs < 1) Usage();

  std::vector<double> launchA, launchB, ratio, rssA, rssB, rssDifference;
  int unmarkedA = 0, unmarkedB = 0;
  for (int run = 0; run < runs; ++run) {
    const Launch x = Run(a, run, mark, rssAfter);
    const Launch y = Run(b, run, mark, rssAfter);
    unmarkedA += !x.marked;
    unmarkedB += !y.marked;
    launchA.push_back(x.milliseconds);
    launchB.push_back(y.milliseconds);
    ratio.push_back(x.milliseconds / y.milliseconds);
    if (x.rssMegabytes && y.rssMegabytes) {
      rssA.push_back(*x.rssMegabytes);
      rssB.push_back(*y.rssMegabytes);
      rssDifference.push_back(*x.rssMegabytes - *y.rssMegabytes);
    }
  }
  Print("launch_a_ms", launchA);
  Print("launch_b_ms", launchB);
  Print("launch_ratio", ratio);
  Print("rss_a_mb", rssA);
  Print("rss_b_mb", rssB);
  Print("rss_difference_mb", rssDifference);
  if (unmarkedA) std::printf("unmarked A %d\n", unmarkedA);
  if (unmarkedB) std::printf("unmarked B %d\n", unmarkedB);
  return 0;
}
