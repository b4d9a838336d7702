#pragma once
// The game's one JSON reader (RFC 8259: no comments, no trailing commas, one
// value and nothing after it but blanks). It hands each value to a set of
// events as it reads, or builds a Json of the whole text; a text it cannot
// read names the byte where it stops and why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

// Where and why a text is not JSON.
struct JsonSyntax {
  enum class Problem {
    None,
    Stopped,           // the events asked to stop
    EndOfText,         // the text ends before the value is complete
    Unexpected,        // a character where none of its kind belongs
    ControlCharacter,  // a raw control character inside a string
    NotUtf8,           // a byte inside a string that is not UTF-8 text
  };
  Problem problem = Problem::None;
  std::size_t offset = 0;  // the byte at fault (the text's size at its end)
  // What belongs where the fault is, when one character does (':', ']',
  // '}'); 'E' when the value was complete and only blanks may follow.
  char expected = 0;
  bool ok() const { return problem == Problem::None; }
};

// Each value as it is read. Returning false stops the reading (Stopped).
class JsonEvents {
 public:
  virtual ~JsonEvents() = default;
  virtual bool Null() = 0;
  virtual bool Bool(bool value) = 0;
  virtual bool Integer(std::int64_t value) = 0;
  virtual bool Unsigned(std::uint64_t value) = 0;  // only past the signed range
  // A fraction, or a whole number past 64 bits; `text` as written.
  virtual bool Double(double value, std::string_view text) = 0;
  virtual bool String(std::string& value) = 0;
  virtual bool StartObject() = 0;
  virtual bool Key(std::string& key) = 0;
  virtual bool EndObject() = 0;
  virtual bool StartArray() = 0;
  virtual bool EndArray() = 0;
};

JsonSyntax ReadJsonEvents(std::string_view text, JsonEvents& events);

// The whole text as a value. A key given twice in one object keeps its last
// value in the place of its first; the first such key is told in
// `repeatedKey`. Lists and objects may nest to any depth.
struct JsonParse {
  Json value;
  JsonSyntax syntax;
  std::string repeatedKey;  // empty when no key was given twice
  bool ok() const { return syntax.ok(); }
};
JsonParse ParseJson(std::string_view text);

// Where the text stops being JSON and why, for a person: "at line 3, column
// 7: unexpected '}'".
std::string JsonSyntaxWords(const JsonSyntax& syntax, std::string_view text);

}  // namespace engine
