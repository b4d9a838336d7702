#include "engine/resources/json_words.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t kLongestQuotedString = 24;

// The reader's message without its "[json.exception.type_error.302] " code.
std::string WithoutCode(std::string_view what) {
  if (what.rfind("[json.exception.", 0) == 0)
    if (const auto close = what.find("] "); close != std::string_view::npos) what.remove_prefix(close + 2);
  return std::string(what);
}

// The reader's own type names ("number", "object") with their article.
std::string KindNamed(std::string_view name) {
  if (name == "object") return "an object";
  if (name == "array") return "an array";
  if (name == "string") return "a string";
  if (name == "number") return "a number";
  if (name == "boolean") return "true or false";
  if (name == "null") return "null";
  return "a " + std::string(name);
}

std::string ByteWords(unsigned char c) {
  if (c >= 0x21 && c < 0x7f) return std::string("'") + static_cast<char>(c) + "'";
  if (c == ' ') return "a space";
  if (c == '\n') return "a line break";
  if (c == '\t') return "a tab";
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", c);
  return std::string("byte ") + hex;
}

}  // namespace

// The reader names every number "number" and every boolean "boolean".
std::string JsonKind(const nlohmann::json& value) { return KindNamed(value.type_name()); }

std::string JsonValueWords(const nlohmann::json& value) {
  if (value.is_number() || value.is_boolean() || value.is_null()) return value.dump();
  if (value.is_string() && value.get_ref<const std::string&>().size() <= kLongestQuotedString)
    return "the string " + value.dump();
  return JsonKind(value);
}

std::string JsonParseErrorWords(const nlohmann::json::parse_error& error, std::string_view text) {
  const std::string what = error.what();
  // error.byte counts from 1: the character the reader stopped at.
  const std::size_t at = error.byte > 0 ? error.byte - 1 : 0;
  const std::size_t before = std::min(at, text.size());
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(before), '\n');
  const std::size_t lineStart = text.substr(0, before).rfind('\n');
  const std::size_t column = lineStart == std::string_view::npos ? before + 1 : before - lineStart;
  std::string where = "at line " + std::to_string(line) + ", column " + std::to_string(column);
  if (at >= text.size() || what.find("unexpected end of input") != std::string::npos)
    return where + ": the text ends before the JSON is complete";
  const unsigned char c = static_cast<unsigned char>(text[at]);
  std::string why;
  if (what.find("control character") != std::string::npos)
    why = ByteWords(c) + " inside a string (write it as an escape such as \\n)";
  else if (what.find("UTF-8") != std::string::npos || c >= 0x80)
    why = ByteWords(c) + ", which is not UTF-8 text";
  else
    why = "unexpected " + ByteWords(c);
  if (what.find("expected end of input") != std::string::npos)
    why += " after the end of the JSON";
  else if (const auto expected = what.find("; expected '");
           expected != std::string::npos && expected + 13 < what.size() && what[expected + 13] == '\'')
    why += " where '" + what.substr(expected + 12, 1) + "' belongs";
  return where + ": " + why;
}

std::string JsonErrorWords(const nlohmann::json::exception& error) {
  std::string words = WithoutCode(error.what());
  // "type must be number, but is string"
  if (words.rfind("type must be ", 0) == 0)
    if (const auto but = words.find(", but is "); but != std::string::npos)
      return KindNamed(words.substr(13, but - 13)) + " is needed, not " + KindNamed(words.substr(but + 9));
  // "key 'Items' not found"
  if (words.rfind("key '", 0) == 0 && words.size() > 15 && words.compare(words.size() - 11, 11, "' not found") == 0)
    return "member \"" + words.substr(5, words.size() - 16) + "\" is missing";
  // "cannot use at() with number"
  if (const auto with = words.find("() with "); words.rfind("cannot use ", 0) == 0 && with != std::string::npos)
    return KindNamed(words.substr(with + 8)) + " cannot hold members or entries";
  return words;
}

}  // namespace engine
