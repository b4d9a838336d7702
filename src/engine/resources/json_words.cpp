/*
 * Puts a JSON value into words for messages: scalars and short strings by their content, the rest
 * by kind.
 */
#include "engine/resources/json_words.h"

namespace engine {
namespace {

constexpr std::size_t kLongestQuotedString = 24;

}  // namespace

std::string JsonKind(const Json& value) { return JsonKindWords(value.kind()); }

std::string JsonValueWords(const Json& value) {
  if (value.IsNumber() || value.IsBool() || value.IsNull()) return value.Dump();
  // A string of 25 bytes falls through to its kind.
  if (value.IsString() && value.AsString().size() <= kLongestQuotedString) return "the string " + value.Dump(-1, true);
  return JsonKind(value);
}

std::string JsonErrorWords(const std::exception& error) { return error.what(); }

}  // namespace engine
