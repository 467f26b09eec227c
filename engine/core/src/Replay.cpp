/*
 * Converts input events to text lines and back, one event per line: frame number, event name,
 * arguments. ParseReplay hands each line to a LineReader, which ParseEvent consumes from left to
 * right; a malformed line throws a ReplayError carrying its source and line number. ReplayScript
 * keeps parsed events sorted by frame for lookup. ReplayRecorder writes FormatReplayLine output to
 * a file, with EndFrame flushing what Record buffered, and Finish must come last because it gives
 * up the file handle.
 */
#include "engine/Replay.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "engine/FileText.h"
#include "engine/Parse.h"

namespace engine {
namespace {

std::string Describe(std::string_view source, int line, std::string_view problem) {
  std::string out(source);
  if (line > 0) out += ", line " + std::to_string(line);
  out += ": ";
  out += problem;
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Splits off the next blank-separated word of `rest`.
std::string_view NextWord(std::string_view& rest) {
  rest = TrimLeft(rest);
  size_t end = 0;
  while (end < rest.size() && !IsBlank(rest[end])) ++end;
  std::string_view word = rest.substr(0, end);
  // The blank after the word stays in `rest`; RestOfLine counts on it to tell the separator from
  // blanks that belong to the text.
  rest.remove_prefix(end);
  return word;
}

// Besides broken sequences this rejects overlong forms, surrogates and code points above 0x10FFFF.
bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra;
    uint32_t cp;
    if (c < 0x80) { ++i; continue; }
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
    else return false;
    // The last continuation byte is at i + extra and must exist: C3 A9 passes (1 < 2), a lone C3
    // at the end fails (1 >= 1).
    if (i + extra >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Indexed by the number of continuation bytes. A smaller result means a longer form than
    // needed: C0 80 decodes to 0, below 0x80, and is refused.
    static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Reads the words of one line, reporting problems with the line's number.
class LineReader {
 public:
  // Holds views only, so the source name and the line's text must outlive the reader.
  LineReader(std::string_view source, int line, std::string_view rest) : source_(source), line_(line), rest_(rest) {}

  [[noreturn]] void Fail(std::string_view problem) const { throw ReplayError(source_, line_, problem); }

  std::string_view Word() { return NextWord(rest_); }
  // Everything after the single blank that follows the event name, as it stands.
  std::string_view RestOfLine() {
    // Removing just one blank keeps typed spaces: "text" followed by two blanks and "a" yields "
    // a".
    if (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
    std::string_view all = rest_;
    rest_ = {};
    return all;
  }
  // The remaining words, a trailing comment dropped.
  std::vector<std::string_view> Arguments() {
    std::vector<std::string_view> words;
    // A # starts a comment only at the beginning of a word: "5 6 # note" gives two words, while
    // "6#" stays one. An empty word marks the end of the line.
    for (std::string_view w = Word(); !w.empty() && w.front() != '#'; w = Word()) words.push_back(w);
    return words;
  }

  float Number(std::string_view word, std::string_view what) const {
    float value = 0;
    if (!TryParseFloat(word, value)) {
      Fail(std::string(what) + " \"" + std::string(word) + "\" is not a number");
    }
    return value;
  }

  int WholeNumber(std::string_view word, std::string_view what, int minimum, int maximum) const {
    int32_t value = 0;
    // The range check runs on the parsed value only, since || stops at a failed parse. With
    // INT32_MAX as maximum, the message names just the lower bound.
    if (!TryParseInt32(word, value) || value < minimum || value > maximum) {
      Fail(std::string(what) + " \"" + std::string(word) + "\" must be a whole number from " + std::to_string(minimum) +
           (maximum == INT32_MAX ? std::string() : " to " + std::to_string(maximum)));
    }
    return value;
  }

 private:
  std::string_view source_;
  int line_;
  std::string_view rest_;
};

TouchPhase ParsePhase(const LineReader& reader, std::string_view word) {
  if (word == "begin") return TouchPhase::Began;
  if (word == "move") return TouchPhase::Moved;
  if (word == "end") return TouchPhase::Ended;
  if (word == "cancel") return TouchPhase::Canceled;
  // Fail never returns, so no return statement is needed after it.
  reader.Fail("touch phase \"" + std::string(word) + "\" is not begin, move, end or cancel");
}

const char* PhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began: return "begin";
    case TouchPhase::Moved:
    // The format has no word for a stationary touch, so it reads back as Moved.
    case TouchPhase::Stationary: return "move";
    case TouchPhase::Ended: return "end";
    case TouchPhase::Canceled: return "cancel";
  }
  return "move";
}

// Must run before the arguments are indexed, as the callers then use args[0] and onwards
// unchecked.
void ExpectCount(const LineReader& reader, const std::vector<std::string_view>& args, size_t min, size_t max,
                 std::string_view usage) {
  if (args.size() < min || args.size() > max) reader.Fail(std::string("expected ") + std::string(usage));
}

InputEvent ParseEvent(LineReader& reader, std::string_view name) {
  InputEvent e;
  if (name == "clipboard") {
    // May be empty: the clipboard held no text.
    const std::string_view rest = reader.RestOfLine();
    if (!IsValidUtf8(rest)) reader.Fail("clipboard is not valid UTF-8");
    e.type = InputEvent::Type::Clipboard;
    e.text = std::string(rest);
    return e;
  }
  if (name == "key" || name == "text") {
    e.type = name == "key" ? InputEvent::Type::Key : InputEvent::Type::Text;
    // Trailing blanks are no part of a key name but may have been typed, so only "key" trims them.
    // Neither event strips comments: a # here is content.
    const std::string_view rest = name == "key" ? TrimRight(reader.RestOfLine()) : reader.RestOfLine();
    if (rest.empty()) reader.Fail(std::string(name) + " needs " + (name == "key" ? "a key name" : "the typed text"));
    if (!IsValidUtf8(rest)) reader.Fail(std::string(name) + " is not valid UTF-8");
    if (name == "key") {
      // The line holds the whole chord as one string; the event carries the key name and the
      // modifiers separately.
      KeyChord chord = ParseKeyChord(rest);
      e.text = std::move(chord.name);
      e.modifiers = chord.modifiers;
    } else {
      e.text = std::string(rest);
    }
    return e;
  }
  // From here on events are made of separate words, so extra blanks and a trailing comment do no
  // harm.
  const std::vector<std::string_view> args = reader.Arguments();
  auto position = [&](size_t first) {
    // ExpectCount has already made sure that both words exist.
    return Vector2(reader.Number(args[first], "X"), reader.Number(args[first + 1], "Y"));
  };
  if (name == "move") {
    ExpectCount(reader, args, 2, 2, "move X Y");
    e.type = InputEvent::Type::Move;
    e.position = position(0);
  } else if (name == "down" || name == "up") {
    ExpectCount(reader, args, 3, 3, std::string(name) + " BUTTON X Y");
    e.type = name == "down" ? InputEvent::Type::Down : InputEvent::Type::Up;
    e.button = reader.WholeNumber(args[0], "button", 0, InputFrame::kButtons - 1);
    e.position = position(1);
  } else if (name == "blur") {
    ExpectCount(reader, args, 0, 0, "blur with nothing after it");
    e.type = InputEvent::Type::FocusLost;
  } else if (name == "wheel") {
    ExpectCount(reader, args, 1, 1, "wheel DY");
    e.type = InputEvent::Type::Wheel;
    e.wheel = reader.Number(args[0], "DY");
  } else if (name == "touch") {
    ExpectCount(reader, args, 3, 4, "touch begin|move|end X Y [FINGER]");
    e.type = InputEvent::Type::Touch;
    e.phase = ParsePhase(reader, args[0]);
    e.position = position(1);
    // The finger number travels in `button`; without a fourth word the field keeps its initial
    // value.
    if (args.size() == 4) e.button = reader.WholeNumber(args[3], "finger", 0, INT32_MAX);
  } else if (name == "pad") {
    ExpectCount(reader, args, 2, 2, "pad BUTTON down|up");
    if (!IsPadButton(args[0])) reader.Fail("\"" + std::string(args[0]) + "\" is no controller button");
    if (args[1] != "down" && args[1] != "up") {
      reader.Fail("controller button state \"" + std::string(args[1]) + "\" is not down or up");
    }
    e.type = args[1] == "down" ? InputEvent::Type::PadDown : InputEvent::Type::PadUp;
    e.text = std::string(args[0]);
  } else {
    reader.Fail("unknown event \"" + std::string(name) + "\"");
  }
  return e;
}

void AppendNumber(std::string& out, float value) {
  out += FormatFloat(value);
}

void AppendPosition(std::string& out, Vector2 p) {
  out += ' ';
  AppendNumber(out, p.x);
  out += ' ';
  AppendNumber(out, p.y);
}

// A line feed inside a key name or typed text would end the line early.
std::string WithoutLineBreaks(std::string_view text) {
  std::string out;
  for (char c : text) {
    // A carriage return goes too, because ParseReplay would take one at the end of a line for part
    // of the line ending. "ab\ncd" becomes "abcd".
    if (c != '\n' && c != '\r') out += c;
  }
  return out;
}

}  // namespace

ReplayError::ReplayError(std::string_view source, int line, std::string_view problem)
    : std::runtime_error(Describe(source, line, problem)), line_(line) {}

// Returns the events in the order of the text, without requiring ascending frames; ReplayScript
// does the sorting. The first bad line ends the parse with an exception, so no partial result
// comes back.
std::vector<ReplayEvent> ParseReplay(std::string_view text, std::string_view source) {
  std::vector<ReplayEvent> events;
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its line feed.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank lines and comments are skipped, so that reported numbers match the
    // file.
    ++lineNumber;
    // Must precede the empty check: IsBlank does not cover '\r', so a blank line ending in CR LF
    // would otherwise be read as a frame number.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = TrimLeft(line);
    if (line.empty() || line.front() == '#') continue;

    LineReader reader(source, lineNumber, line);
    const std::string_view frameWord = reader.Word();
    const int frame = reader.WholeNumber(frameWord, "frame", 1, INT32_MAX);
    const std::string_view name = reader.Word();
    if (name.empty()) reader.Fail("an event must follow the frame number");
    events.push_back({frame, ParseEvent(reader, name)});
  }
  return events;
}

// Writes what ParseEvent reads, without the line feed: frame 12 with the text "hi" becomes "12
// text hi".
std::string FormatReplayLine(int frame, const InputEvent& e) {
  std::string out = std::to_string(frame);
  switch (e.type) {
    case InputEvent::Type::Move:
      out += " move";
      AppendPosition(out, e.position);
      break;
    case InputEvent::Type::Down:
    case InputEvent::Type::Up:
      out += e.type == InputEvent::Type::Down ? " down " : " up ";
      out += std::to_string(e.button);
      AppendPosition(out, e.position);
      break;
    case InputEvent::Type::Wheel:
      out += " wheel ";
      AppendNumber(out, e.wheel);
      break;
    case InputEvent::Type::Key:
      out += " key " + WithoutLineBreaks(KeyChordText({e.text, e.modifiers}));
      break;
    case InputEvent::Type::FocusLost:
      out += " blur";
      break;
    case InputEvent::Type::Text:
      out += " text " + WithoutLineBreaks(e.text);
      break;
    case InputEvent::Type::Clipboard:
      // A field takes one line, so the line breaks a paste drops change nothing.
      out += " clipboard " + WithoutLineBreaks(e.text);
      break;
    case InputEvent::Type::PadDown:
    case InputEvent::Type::PadUp:
      out += " pad " + WithoutLineBreaks(e.text) + (e.type == InputEvent::Type::PadDown ? " down" : " up");
      break;
    case InputEvent::Type::Touch:
      out += " touch ";
      out += PhaseName(e.phase);
      AppendPosition(out, e.position);
      // Finger 0 is left out, which ParseEvent accepts because the fourth word is optional.
      if (e.button != 0) out += ' ' + std::to_string(e.button);
      break;
  }
  return out;
}

ReplayScript::ReplayScript(std::vector<ReplayEvent> events) : events_(std::move(events)) {
  // The sort is stable because order within a frame matters: a down followed by an up in the same
  // frame must not swap. EventsAt needs the frames ascending.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
}

ReplayScript ReplayScript::Load(const std::string& path) {
  std::string error;
  const std::optional<std::string> text = ReadFileText(path, &error);
  if (!text) throw ReplayError(path, 0, "cannot be read: " + error);
  return ReplayScript(ParseReplay(*text, path));
}

// Binary search over the sorted events. With frames 1, 3, 3, 7, asking for 3 gives offset 1 and
// length 2; a frame without events gives an empty span. The span points into this script and must
// not outlive it.
std::span<const ReplayEvent> ReplayScript::EventsAt(int frame) const {
  ReplayEvent probe;
  probe.frame = frame;
  const auto [first, last] = std::equal_range(events_.begin(), events_.end(), probe,
                                              [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
  return {events_.data() + (first - events_.begin()), static_cast<size_t>(last - first)};
}

// Opening truncates an existing file, and binary mode keeps line feeds unchanged on each platform.
// Only a failed open throws; later write errors collect in `failed_` until Finish reports them.
ReplayRecorder::ReplayRecorder(const std::string& path, const std::vector<std::string>& header)
    : path_(path), file_(std::fopen(path.c_str(), "wb")) {
  if (!file_) throw ReplayError(path, 0, std::string("cannot be written: ") + std::strerror(errno));
  for (const std::string& line : header) {
    // Header lines become comments, which ParseReplay skips. A line break left inside one would
    // turn its remainder into an event line.
    const std::string comment = "# " + WithoutLineBreaks(line) + "\n";
    failed_ |= std::fputs(comment.c_str(), file_.get()) < 0;
  }
  failed_ |= std::fflush(file_.get()) != 0;
}

ReplayRecorder::~ReplayRecorder() = default;

void ReplayRecorder::Record(int frame, const InputEvent& event) {
  const std::string line = FormatReplayLine(frame, event) + "\n";
  failed_ |= std::fwrite(line.data(), 1, line.size(), file_.get()) != line.size();
  pending_ = true;
  lastFrame_ = frame;
}

// Hands buffered lines to the operating system, so that a crash of the game costs few events.
// Frames that recorded nothing skip the flush.
void ReplayRecorder::EndFrame() {
  if (!pending_) return;
  failed_ |= std::fflush(file_.get()) != 0;
  pending_ = false;
}

bool ReplayRecorder::Finish(int lastFrame, Vector2 pointer) {
  // Extends the recording to the frame where the run ended: if the last event was on frame 40 and
  // the run stopped at 100, one more event is written at 100 with the pointer's position.
  if (lastFrame > lastFrame_) {
    InputEvent rest;
    rest.position = pointer;
    Record(lastFrame, rest);
  }
  EndFrame();
  // Closing can still report a failed write, so its result counts. release() leaves `file_` null,
  // so neither Record nor a second Finish may follow.
  failed_ |= std::fclose(file_.release()) != 0;
  return !failed_;
}

}  // namespace engine
