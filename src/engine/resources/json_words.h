#pragma once
// Plain words for what is wrong with a JSON value, for messages a level
// designer or a player reads.
#include <exception>
#include <string>

#include "engine/core/json.h"
#include "engine/core/json_reader.h"

namespace engine {

// What a value is: "an object", "an array", "a string", "a number", "true or
// false", "null".
std::string JsonKind(const Json& value);

// A value as a message names it: numbers, true, false and null as written,
// a short string in quotes, else its kind ("an object").
std::string JsonValueWords(const Json& value);

// A reader's refusal in its words: "a number is needed, not a string",
// "member \"Items\" is missing".
std::string JsonErrorWords(const std::exception& error);

}  // namespace engine
