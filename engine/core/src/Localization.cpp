#include "engine/Localization.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include "LocalizationFiles.h"
#include "engine/Context.h"
#include "engine/MainLoopQueue.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// Used when no locale is selected yet and when a locale has no file for a table.
constexpr std::string_view kFallbackCode = "en";

struct LocalizationState {
  LocalizationState() {
    // The worker posts to the queue; touching it first makes it outlive this state at exit.
    MainLoopQueue::Empty();
  }
  ~LocalizationState() {
    if (worker.joinable()) worker.join();
  }

  std::string folder;  // empty: the bundled assets' Localization folder
  LocalizationData data;
  bool installed = false;
  std::optional<size_t> selected;
  Listeners listeners;
  std::set<std::string, std::less<>> warnedMissing;

  std::shared_ptr<AsyncOperation> operation;
  std::thread worker;
  std::shared_ptr<LocalizationRead> pending;  // written by the worker, read after joining it
  // Bumped by Reset, so a completion posted for an earlier initialisation does nothing.
  uint64_t generation = 0;
};

LocalizationState& State() {
  return Context::Current().Get<LocalizationState>();
}

std::string Folder() {
  const LocalizationState& s = State();
  if (!s.folder.empty()) return s.folder;
  if (Resources::Bundled().empty()) return {};
  return (std::filesystem::path(Resources::Bundled()) / "Localization").string();
}

void Install(LocalizationRead read) {
  LocalizationState& s = State();
  for (const LogLine& problem : read.problems) Log::Write(problem.level, problem.message);
  // A reload keeps the selected locale when it is still offered.
  std::optional<std::string> selectedCode;
  if (s.selected) selectedCode = s.data.locales[*s.selected].code;
  s.data = std::move(read.data);
  s.installed = true;
  s.selected.reset();
  for (size_t i = 0; selectedCode && i < s.data.locales.size(); ++i) {
    if (s.data.locales[i].code == *selectedCode) s.selected = i;
  }
  // Texts shown in the old tables are fetched again from the new ones.
  if (selectedCode) s.listeners.Notify("LocalizationSettings.OnLocaleChanged");
}

void JoinWorker() {
  LocalizationState& s = State();
  if (s.worker.joinable()) s.worker.join();
  if (s.pending) {
    if (!s.installed) Install(std::move(*s.pending));
    s.pending.reset();
  }
}

// The game may select a locale or fetch a text before the worker is done: then it waits for
// it here rather than ever seeing an empty list.
void EnsureLoaded() {
  if (State().installed) return;
  JoinWorker();
  if (!State().installed) Install(ReadLocalization(Folder()));
}

void FinishInitialization(uint64_t generation) {
  LocalizationState& s = State();
  if (generation != s.generation || !s.operation) return;
  JoinWorker();
  s.operation->Complete();
}

// A locale's tables are read when it is first needed: a run reads its own language only (and
// English, should a table of its language be missing).
void EnsureTables(std::string_view code) {
  LocalizationState& s = State();
  if (s.data.codesRead.contains(code)) return;
  const auto& locales = s.data.locales;
  if (std::none_of(locales.begin(), locales.end(), [&](const Locale& l) { return l.code == code; })) return;
  for (const LogLine& problem : ReadTablesOf(Folder(), std::string(code), s.data)) Log::Write(problem.level, problem.message);
}

void Select(size_t index) {
  LocalizationState& s = State();
  if (s.selected == index) return;
  EnsureTables(s.data.locales[index].code);
  s.selected = index;
  s.listeners.Notify("LocalizationSettings.OnLocaleChanged");
}

const StringTable* TableFor(std::string_view table, std::string_view code) {
  const auto& tables = State().data.tables;
  for (std::string_view candidate : {code, kFallbackCode}) {
    EnsureTables(candidate);
    const auto byCode = tables.find(table);
    if (byCode == tables.end()) continue;
    if (auto it = byCode->second.find(candidate); it != byCode->second.end()) return &it->second;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<AsyncOperation> LocalizationSettings::InitializationOperation() {
  LocalizationState& s = State();
  if (s.operation) return s.operation;
  s.operation = std::make_shared<AsyncOperation>();
  const uint64_t generation = s.generation;
  if (s.installed) {
    // Already loaded on first use; completion still comes through the main loop.
    MainLoopQueue::Post([generation] { FinishInitialization(generation); });
    return s.operation;
  }
  s.pending = std::make_shared<LocalizationRead>();
  auto read = [folder = Folder(), pending = s.pending, generation] {
    *pending = ReadLocalization(folder);
    MainLoopQueue::Post([generation] { FinishInitialization(generation); });
  };
#ifdef __EMSCRIPTEN__
  read();  // the browser build has no threads; completion still comes through the main loop
#else
  s.worker = ThreadInContext(std::move(read));
#endif
  return s.operation;
}

void LocalizationSettings::SetFolder(std::string folder) { State().folder = std::move(folder); }

bool LocalizationSettings::LoadNow() {
  JoinWorker();
  LocalizationRead read = ReadLocalization(Folder());
  const bool usable = read.usable;
  Install(std::move(read));
  return usable;
}

void LocalizationSettings::Reset() {
  LocalizationState& s = State();
  if (s.worker.joinable()) s.worker.join();
  const uint64_t nextGeneration = s.generation + 1;
  s.folder.clear();
  s.data = {};
  s.installed = false;
  s.selected.reset();
  s.listeners.Clear();
  s.warnedMissing.clear();
  s.operation.reset();
  s.pending.reset();
  s.generation = nextGeneration;
}

const std::vector<Locale>& LocalizationSettings::AvailableLocales() {
  EnsureLoaded();
  return State().data.locales;
}

const Locale* LocalizationSettings::SelectedLocale() {
  const LocalizationState& s = State();
  return s.selected ? &s.data.locales[*s.selected] : nullptr;
}

void LocalizationSettings::SelectLocaleAt(int index) {
  EnsureLoaded();
  const size_t count = State().data.locales.size();
  if (index < 0 || static_cast<size_t>(index) >= count) {
    Log::Warning("Locale index " + std::to_string(index) + " is outside the list of " + std::to_string(count) +
                 " locales; selection unchanged");
    return;
  }
  Select(static_cast<size_t>(index));
}

void LocalizationSettings::SelectLocale(const Locale* locale) {
  if (!locale) {
    Log::Warning("No locale to select; selection unchanged");
    return;
  }
  EnsureLoaded();
  const auto& locales = State().data.locales;
  const auto it = std::find(locales.begin(), locales.end(), *locale);
  if (it == locales.end()) {
    Log::Warning("Locale \"" + locale->code + "\" is not available; selection unchanged");
    return;
  }
  Select(static_cast<size_t>(it - locales.begin()));
}

Subscription LocalizationSettings::OnLocaleChanged(std::function<void()> listener) {
  return State().listeners.Add(std::move(listener));
}

std::string LocalizationSettings::GetLocalizedString(std::string_view table, std::string_view key) {
  EnsureLoaded();
  LocalizationState& s = State();
  const std::string_view code = s.selected ? std::string_view(s.data.locales[*s.selected].code) : kFallbackCode;
  if (const StringTable* entries = TableFor(table, code)) {
    if (auto it = entries->find(key); it != entries->end()) return it->second;
  }
  std::string warning = "No translation for \"" + std::string(key) + "\" in table " + std::string(table) + " (" +
                        std::string(code) + ")";
  if (s.warnedMissing.insert(warning).second) Log::Warning(warning);
  return std::string(key);
}

}  // namespace engine
