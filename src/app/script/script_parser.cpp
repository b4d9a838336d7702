#include <charconv>
#include <cmath>
#include <vector>

#include "app/script/script_command.h"

namespace blockfuze::app::script {
namespace {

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
  return ec == std::errc() && ptr == end;
}

bool ReadNumber(std::string_view s, double& out) {
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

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
  if (s[n] != '[' || s.back() != ']' || s.size() < n + 3) return false;
  int i = 0;
  if (!ReadInt(s.substr(n + 1, s.size() - n - 2), i) || i < 0) return false;
  index = i;
  return true;
}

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
};

}  // namespace

ParsedLine ParseScriptLine(std::string_view text, int line) {
  ParsedLine result;
  if (const auto hash = text.find('#'); hash != std::string_view::npos) text = text.substr(0, hash);
  const std::vector<std::string_view> t = Tokens(text);
  if (t.empty()) return result;

  const Spec* spec = nullptr;
  for (const Spec& s : kSpecs)
    if (s.word == t[0]) spec = &s;
  const std::string where = "line " + std::to_string(line) + ": ";
  if (!spec) {
    result.error = where + "unknown command '" + std::string(t[0]) + "'";
    return result;
  }
  const auto malformed = [&] {
    std::string given;
    for (const std::string_view token : t) {
      if (!given.empty()) given += ' ';
      given += token;
    }
    result.error = where + "expected '" + std::string(spec->usage) + "', got '" + given + "'";
    return result;
  };

  Command c;
  c.kind = spec->kind;
  c.line = line;
  bool ok = false;
  switch (c.kind) {
    case CommandKind::Wait:
      ok = t.size() == 2 && ReadNumber(t[1], c.seconds) && c.seconds >= 0;
      if (ok && c.seconds > kMaxWaitSeconds) {
        result.error = where + "a wait is at most " + std::to_string(static_cast<int>(kMaxWaitSeconds)) +
                       " seconds, got 'wait " + std::string(t[1]) + "'";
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
    case CommandKind::Settle:
    case CommandKind::Up:
    case CommandKind::Restart:
    case CommandKind::State:
      ok = t.size() == 1;
      break;
  }
  if (!ok) return malformed();
  result.command = std::move(c);
  return result;
}

}  // namespace blockfuze::app::script
