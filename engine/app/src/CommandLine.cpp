/*
 * Turns the arguments into RunOptions, or into an exit with a code and a text. Parser::Run walks
 * the arguments once from left to right, and an option that takes a value moves the shared index
 * past it. The helpers report trouble through Fail instead of returning it, and Run looks at
 * error_ after each argument, so the first problem ends the parse and the options gathered so far
 * are dropped.
 */
#include "engine/sdl/CommandLine.h"

#include <algorithm>

#include "engine/Parse.h"

namespace engine::sdl {
namespace {

constexpr int kUsageError = 2;
constexpr int kMaxSide = 16384;

std::string Help(const std::vector<GameFlag>& gameFlags, const std::string& command) {
  std::string text =
      "Usage: " + command + " [options]\n"
      "\n"
      "  --help                 show this help and exit\n"
      "  --version              show the version and exit\n"
      "  --headless             run without a window, drawing offscreen\n"
      "  --frames N             stop after N frames (a replay still plays to its last event)\n"
      "  --size WxH             screen size in pixels (default 1920x1080; a window opens at 1280x720)\n"
      "  --software             draw with the software renderer\n"
      "  --record FILE          write every frame's input to FILE\n"
      "  --replay FILE          play the input of FILE with a fixed frame time; stop after its last event\n"
      "  --screenshot N:FILE    write a PNG of frame N to FILE (repeatable)\n"
      "  --dump-state FILE      write the game's state as JSON to FILE at exit\n"
      "  --data-dir DIR         keep preferences, the log and user resources in DIR\n";
  for (const GameFlag& flag : gameFlags) {
    std::string name = flag.name;
    // Pads to 23 columns so the help text lines up with the fixed rows above; a name of 23
    // characters or more still gets one blank after it.
    name.resize(std::max<size_t>(name.size() + 1, 23), ' ');
    text += "  " + name + flag.help + "\n";
  }
  return text;
}

class Parser {
 public:
  Parser(std::span<const std::string> arguments, const std::vector<GameFlag>& gameFlags, const AppInfo& app)
      : arguments_(arguments), gameFlags_(gameFlags), app_(app) {}

  std::variant<RunOptions, CommandLineExit> Run() {
    RunOptions options;
    for (index_ = 0; index_ < arguments_.size(); ++index_) {
      const std::string& arg = arguments_[index_];
      // Returns at once, so what follows is not looked at, while a bad argument before it wins:
      // "--bogus --help" reports the unknown option.
      if (arg == "--help") return CommandLineExit{0, Help(gameFlags_, app_.command)};
      if (arg == "--version") return CommandLineExit{0, app_.command + " " + app_.version + "\n"};
      if (arg == "--headless") options.headless = true;
      else if (arg == "--software") options.software = true;
      else if (arg == "--frames") options.frames = Count(Value(arg), arg);
      else if (arg == "--size") ParseSize(Value(arg), options);
      else if (arg == "--record") options.record = Value(arg);
      else if (arg == "--replay") options.replay = Value(arg);
      else if (arg == "--screenshot") options.screenshots.push_back(ParseScreenshot(Value(arg)));
      else if (arg == "--dump-state") options.dumpState = Value(arg);
      else if (arg == "--data-dir") options.dataDir = Value(arg);
      else if (IsGameFlag(arg)) options.gameFlags.insert(arg);
      else Fail("unknown option " + arg);
      if (error_) return *error_;
    }
    return options;
  }

 private:
  void Fail(std::string problem) {
    // Keeps the first problem only, since a missing value could otherwise be reported again by the
    // code that parses it.
    if (!error_) error_ = CommandLineExit{kUsageError, app_.command + ": " + problem + " (see " + app_.command + " --help)\n"};
  }

  // Takes the next argument as it stands, even one that begins with dashes. An empty one counts as
  // missing.
  std::string Value(const std::string& option) {
    if (index_ + 1 >= arguments_.size() || arguments_[index_ + 1].empty()) {
      Fail(option + " needs a value");
      return {};
    }
    // Moving the index here keeps Run's loop from reading the value as an option.
    return arguments_[++index_];
  }

  int Count(std::string_view text, std::string_view what) {
    int32_t value = 0;
    // Value has already failed, so the text is only an empty placeholder.
    if (error_) return 0;
    if (!TryParseInt32(text, value) || value < 1) Fail(std::string(what) + " needs a whole number from 1, not \"" + std::string(text) + "\"");
    return value;
  }

  void ParseSize(const std::string& text, RunOptions& options) {
    if (error_) return;
    const size_t x = text.find('x');
    int32_t w = 0, h = 0;
    // "1280x720" splits at index 4 into 1280 and 720; "0x720" fails because each side must be from
    // 1 to kMaxSide. Nothing is written to the options until both sides pass.
    if (x == std::string::npos || !TryParseInt32(std::string_view(text).substr(0, x), w) ||
        !TryParseInt32(std::string_view(text).substr(x + 1), h) || w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) {
      Fail("--size needs WIDTHxHEIGHT in pixels (1 to " + std::to_string(kMaxSide) + "), not \"" + text + "\"");
      return;
    }
    options.width = w;
    options.height = h;
    options.sizeGiven = true;
  }

  Screenshot ParseScreenshot(const std::string& text) {
    if (error_) return {};
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) {
      Fail("--screenshot needs FRAME:FILE, not \"" + text + "\"");
      return {};
    }
    // Only the first colon separates, so the file name may hold more: "3:a:b.png" is frame 3 and
    // file "a:b.png".
    return {Count(text.substr(0, colon), "--screenshot's frame"), text.substr(colon + 1)};
  }

  // Asked after the built-in options, so a game flag with the same name as one of those is never
  // reached.
  bool IsGameFlag(std::string_view arg) const {
    return std::any_of(gameFlags_.begin(), gameFlags_.end(), [&](const GameFlag& f) { return f.name == arg; });
  }

  std::span<const std::string> arguments_;
  const std::vector<GameFlag>& gameFlags_;
  const AppInfo& app_;
  size_t index_ = 0;
  std::optional<CommandLineExit> error_;
};

}  // namespace

std::variant<RunOptions, CommandLineExit> ParseCommandLine(std::span<const std::string> arguments,
                                                           const std::vector<GameFlag>& gameFlags, const AppInfo& app) {
  // The parser keeps references to the flags and the app, so it lives only for this call.
  return Parser(arguments, gameFlags, app).Run();
}

}  // namespace engine::sdl
