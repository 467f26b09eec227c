/*
 * Copies the preference file into the scratch folder, forks, and lets the child open that copy
 * while a log capture collects what is logged. The child sends every line above Info level through
 * a pipe and exits; the parent reads to the end, reaps the child and turns the text or a bad exit
 * into the result.
 */
#include "PrefsReload.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "InlayApp.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;

// In the child: opens the copy and writes every warning to `out`, then ends without running
// the parent's exit handlers.
[[noreturn]] void OpenAndReport(const std::string& folder, int out) {
  engine::Log::SetConsole(false);
  std::string report;
  {
    // The capture has to be in place before Open, since only lines logged while it lives are
    // collected.
    engine::LogCapture capture;
    engine::PlayerPrefs::Open(folder, InlayApp().preferencesFile);
    for (const engine::LogLine& line : capture.Lines()) {
      if (line.level != engine::LogLevel::Info) report += line.message + "\n";
    }
  }
  // A single write may take only part of the report, so the loop continues from the bytes already
  // sent.
  for (size_t written = 0; written < report.size();) {
    const ssize_t n = write(out, report.data() + written, report.size() - written);
    if (n <= 0) _exit(1);
    written += static_cast<size_t>(n);
  }
  _exit(0);
}

}  // namespace

std::optional<std::string> PrefsReloadProblem(const std::string& prefsFile, const std::string& scratchFolder) {
  std::error_code ec;
  if (!fs::exists(prefsFile, ec)) return std::nullopt;
  fs::create_directories(scratchFolder, ec);
  fs::remove(fs::path(scratchFolder) / "prefs.json.corrupt", ec);
  if (!fs::copy_file(prefsFile, fs::path(scratchFolder) / "prefs.json", fs::copy_options::overwrite_existing, ec)) {
    return "cannot copy " + prefsFile + ": " + ec.message();
  }
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe for the reload check";
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return "cannot fork for the reload check";
  }
  if (child == 0) {
    close(pipeEnds[0]);
    OpenAndReport(scratchFolder, pipeEnds[1]);
  }
  // While the parent held this write end open, the read loop below would never see end of file.
  close(pipeEnds[1]);
  std::string report;
  char buffer[512];
  // Reading comes before waitpid because a report larger than the pipe's buffer would block the
  // child until someone drains it.
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal lands here too. The number is the raw wait status, so on Linux exit
  // code 1 reads as 256.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "opening the preference file ended the process (status " + std::to_string(status) + ")";
  if (!report.empty()) return report;
  return std::nullopt;
}
