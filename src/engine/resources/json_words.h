#pragma once
// Plain words for what is wrong with a JSON text or value, for messages a
// level designer or a player reads: the JSON reader's own codes
// ("[json.exception.type_error.302]") and type names ("a object") stay out.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// What a value is: "an object", "an array", "a string", "a number", "true or
// false", "null".
std::string JsonKind(const nlohmann::json& value);

// A value as a message names it: numbers, true, false and null as written,
// a short string in quotes, else its kind ("an object").
std::string JsonValueWords(const nlohmann::json& value);

// Where a text that does not parse goes wrong and how, e.g. "at line 3,
// column 7: unexpected '}'". `text` is the text that was parsed.
std::string JsonParseErrorWords(const nlohmann::json::parse_error& error, std::string_view text);

// Any other error of the JSON reader, without its code: "a number is needed,
// not a string", "member \"Items\" is missing".
std::string JsonErrorWords(const nlohmann::json::exception& error);

}  // namespace engine
