/*
 * Turns a line of a play script into a Command and a Command back into a line. Both directions
 * share the kSpecs table: ParseScriptLine looks up the first word to get the kind and its usage
 * text, and FormatCommand looks up the kind to get the word. The two switches have to agree on the
 * order of arguments for a recording to read back as it was written. Nothing is kept between
 * calls.
 */
#include <charconv>
#include <cmath>
#include <vector>

#include "app/script/script_command.h"
#include "engine/core/number_text.h"

namespace blockfuze::app::script {
namespace {

// The pieces are views into `text`, so they are good only while its buffer lives. Counting '\r' as
// a blank lets lines with Windows endings read like the others.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\r') ++j;
    if (j > i) out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

bool ReadInt(std::string_view s, int& out) {
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, out);
  // Both tests are needed: "12x" stops before the end, and a number too large for int reaches the
  // end but reports an error.
  return ec == std::errc() && ptr == end;
}

// `move` has no range test of its own, so infinities and NaN have to be stopped here.
bool ReadNumber(std::string_view s, double& out) { return engine::ReadNumber(s, out) && std::isfinite(out); }

bool IsNameChar(char c, bool first) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  return letter || (!first && c >= '0' && c <= '9');
}

// NAME or NAME[i]: an identifier, optionally with a non-negative index.
bool ReadButtonName(std::string_view s, std::string& name, std::optional<int>& index) {
  std::size_t n = 0;
  while (n < s.size() && IsNameChar(s[n], n == 0)) ++n;
  if (n == 0) return false;
  name = std::string(s.substr(0, n));
  if (n == s.size()) return true;
  // An index takes at least three characters: "Item[3]" has n = 4 and size 7 and passes, "Item[]"
  // has size 6 and does not.
  if (s[n] != '[' || s.back() != ']' || s.size() < n + 3) return false;
  int i = 0;
  // For "Item[3]" this reads one character from position 5, the "3" between the brackets.
  if (!ReadInt(s.substr(n + 1, s.size() - n - 2), i) || i < 0) return false;
  index = i;
  return true;
}

// One row per command. A new CommandKind needs a row here as well as a case in both switches, or
// it cannot be typed and is written without its word.
struct Spec {
  std::string_view word;
  CommandKind kind;
  std::string_view usage;
};

constexpr Spec kSpecs[] = {
    {"wait", CommandKind::Wait, "wait SECONDS"},
    {"settle", CommandKind::Settle, "settle"},
    {"down", CommandKind::Down, "down COLUMN ROW"},
    {"move", CommandKind::Move, "move X"},
    {"up", CommandKind::Up, "up"},
    {"drag", CommandKind::Drag, "drag COLUMN ROW TO_COLUMN"},
    {"tap", CommandKind::Tap, "tap COLUMN ROW"},
    {"click", CommandKind::Click, "click NAME or click NAME[i]"},
    {"restart", CommandKind::Restart, "restart"},
    {"state", CommandKind::State, "state"},
    {"launch", CommandKind::Launch, "launch OPTION..."},
    {"frames", CommandKind::Frames, "frames N DT"},
    {"touch", CommandKind::Touch, "touch down|move ID X Y or touch up ID"},
    {"key", CommandKind::Key, "key escape"},
    {"shown", CommandKind::Shown, "shown 0|1"},
    {"screen", CommandKind::Screen, "screen WIDTH HEIGHT"},
    {"autoplay", CommandKind::Autoplay, "autoplay SECONDS"},
    {"studio", CommandKind::Studio, "studio VERB ARGS..."},
};

bool ReadTouchPixel(std::string_view s, double& out) { return ReadNumber(s, out) && std::fabs(out) <= kMaxTouchPixels; }

// Expects t[0] to be the word "touch". The size test comes first because t[1] and t[2] are read
// before the phase is known; each phase then demands its exact number of words, so "touch up 1 5
// 5" is refused.
bool ReadTouch(const std::vector<std::string_view>& t, Command& c) {
  if (t.size() < 3 || !ReadInt(t[2], c.finger)) return false;
  if (t[1] == "up") {
    c.phase = TouchPhase::Up;
    return t.size() == 3;
  }
  if (t[1] == "down" || t[1] == "move") {
    c.phase = t[1] == "down" ? TouchPhase::Down : TouchPhase::Move;
    return t.size() == 5 && ReadTouchPixel(t[3], c.screenX) && ReadTouchPixel(t[4], c.screenY);
  }
  return false;
}

bool ReadScreenSide(std::string_view s, int& out) {
  return ReadInt(s, out) && out >= kMinScreenSide && out <= kMaxScreenSide;
}

// Shortest text that reads back as the same double.
std::string Number(double value) { return engine::ShortestText(value); }

std::string Where(int line) { return "line " + std::to_string(line) + ": "; }

}  // namespace

std::string Quote(std::string_view text) {
  std::string out;
  for (const char c : text.substr(0, kQuotedChars)) out += c >= ' ' && c <= '~' ? c : '?';
  if (text.size() > kQuotedChars) out += "\u2026";
  return out;
}

std::string TooLongLine(int line, std::string_view start) {
  return Where(line) + "a line is at most " + std::to_string(kMaxLineBytes) + " bytes; this one starts '" +
         Quote(start) + "'";
}

ParsedLine ParseScriptLine(std::string_view text, int line) {
  ParsedLine result;
  // Tested before the comment is cut off, so a long comment counts towards the limit too.
  if (text.size() > kMaxLineBytes) {
    result.error = TooLongLine(line, text);
    return result;
  }
  // A '#' ends the line even inside a word: "click Play#x" is read as "click Play".
  if (const auto hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
  const std::vector<std::string_view> t = Tokens(text);
  // Neither a command nor an error is set, which is how the caller recognises a blank or comment
  // line.
  if (t.empty()) return result;

  const Spec* spec = nullptr;
  for (const Spec& s : kSpecs)
    if (s.word == t[0]) spec = &s;
  const std::string where = Where(line);
  if (!spec) {
    result.error = where + "unknown command '" + Quote(t[0]) + "'";
    return result;
  }
  // Builds the message from the tokens, so the quoted line has single spaces and no comment. It
  // fills `result` by reference and returns a copy of it.
  const auto malformed = [&] {
    std::string given;
    for (const std::string_view token : t) {
      if (!given.empty()) given += ' ';
      given += token;
    }
    result.error = where + "expected '" + std::string(spec->usage) + "', got '" + Quote(given) + "'";
    return result;
  };

  Command c;
  c.kind = spec->kind;
  c.line = line;
  // Each case puts its word count first in the condition, so the && chain never indexes past the
  // end of `t`.
  bool ok = false;
  switch (c.kind) {
    case CommandKind::Wait:
    case CommandKind::Autoplay:
      ok = t.size() == 2 && ReadNumber(t[1], c.seconds) && c.seconds >= 0;
      // A wait that is well formed but too long gets a message of its own, since the usage text
      // would not tell the writer what is wrong: "wait 3600" passes, "wait 3601" ends here.
      if (ok && c.seconds > kMaxWaitSeconds) {
        result.error = where + "a" + (c.kind == CommandKind::Wait ? " wait" : "n autoplay") + " is at most " +
                       std::to_string(static_cast<int>(kMaxWaitSeconds)) + " seconds, got '" +
                       Quote(std::string(t[0]) + " " + std::string(t[1])) + "'";
        return result;
      }
      break;
    case CommandKind::Move:
      ok = t.size() == 2 && ReadNumber(t[1], c.x);
      break;
    case CommandKind::Down:
    case CommandKind::Tap:
      ok = t.size() == 3 && ReadInt(t[1], c.column) && ReadInt(t[2], c.row);
      break;
    case CommandKind::Drag:
      ok = t.size() == 4 && ReadInt(t[1], c.column) && ReadInt(t[2], c.row) && ReadInt(t[3], c.targetColumn);
      break;
    case CommandKind::Click:
      ok = t.size() == 2 && ReadButtonName(t[1], c.name, c.index);
      break;
    case CommandKind::Launch:
    case CommandKind::Studio:
      ok = t.size() >= 2;
      // The words are copied into strings because the command may outlive the text that the tokens
      // point into.
      for (std::size_t i = 1; i < t.size(); ++i) c.launchArgs.emplace_back(t[i]);
      break;
    case CommandKind::Frames:
      // A frame time of 0 is accepted, but a frame count of 0 is not.
      ok = t.size() == 3 && ReadInt(t[1], c.frames) && c.frames >= 1 && c.frames <= kMaxFrames &&
           ReadNumber(t[2], c.frameSeconds) && c.frameSeconds >= 0 && c.frameSeconds <= kMaxFrameSeconds;
      break;
    case CommandKind::Touch:
      ok = ReadTouch(t, c);
      break;
    case CommandKind::Key:
      ok = t.size() == 2 && t[1] == "escape";
      if (ok) c.name = "escape";
      break;
    case CommandKind::Shown:
      ok = t.size() == 2 && (t[1] == "0" || t[1] == "1");
      c.shown = ok && t[1] == "1";
      break;
    case CommandKind::Screen:
      ok = t.size() == 3 && ReadScreenSide(t[1], c.width) && ReadScreenSide(t[2], c.height);
      break;
    case CommandKind::Settle:
    case CommandKind::Up:
    case CommandKind::Restart:
    case CommandKind::State:
      ok = t.size() == 1;
      break;
  }
  if (!ok) return malformed();
  // The command is stored only once every check has passed, so half-read values in `c` never reach
  // the caller.
  result.command = std::move(c);
  return result;
}

// Writes the arguments in the order ParseScriptLine expects them: a drag from column 2, row 5 to
// column 4 becomes "drag 2 5 4". It checks no ranges, so a value the parser would refuse is
// written all the same.
std::string FormatCommand(const Command& c) {
  const auto word = [&c] {
    for (const Spec& s : kSpecs)
      if (s.kind == c.kind) return std::string(s.word);
    return std::string();
  };
  std::string line = word();
  const auto add = [&line](const std::string& part) {
    line += ' ';
    line += part;
  };
  switch (c.kind) {
    case CommandKind::Wait:
    case CommandKind::Autoplay:
      add(Number(c.seconds));
      break;
    case CommandKind::Move:
      add(Number(c.x));
      break;
    case CommandKind::Down:
    case CommandKind::Tap:
      add(std::to_string(c.column));
      add(std::to_string(c.row));
      break;
    case CommandKind::Drag:
      add(std::to_string(c.column));
      add(std::to_string(c.row));
      add(std::to_string(c.targetColumn));
      break;
    case CommandKind::Click:
      // The name "Item" with index 3 is written as "Item[3]", without a space, because the parser
      // takes the name and index as one word.
      add(c.index ? c.name + "[" + std::to_string(*c.index) + "]" : c.name);
      break;
    case CommandKind::Launch:
    case CommandKind::Studio:
      // An argument reads back as the same single word only if it holds no blank and no '#'; those
      // that came from the parser hold neither.
      for (const std::string& arg : c.launchArgs) add(arg);
      break;
    case CommandKind::Frames:
      add(std::to_string(c.frames));
      add(Number(c.frameSeconds));
      break;
    case CommandKind::Touch:
      add(c.phase == TouchPhase::Down ? "down" : c.phase == TouchPhase::Move ? "move" : "up");
      add(std::to_string(c.finger));
      // A lifted finger is written without a position, as the parser accepts exactly three words
      // for "touch up".
      if (c.phase != TouchPhase::Up) {
        add(Number(c.screenX));
        add(Number(c.screenY));
      }
      break;
    case CommandKind::Key:
      add(c.name);
      break;
    case CommandKind::Shown:
      add(c.shown ? "1" : "0");
      break;
    case CommandKind::Screen:
      add(std::to_string(c.width));
      add(std::to_string(c.height));
      break;
    case CommandKind::Settle:
    case CommandKind::Up:
    case CommandKind::Restart:
    case CommandKind::State:
      break;
  }
  return line;
}

}  // namespace blockfuze::app::script
