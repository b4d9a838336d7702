// The game's JSON reader and writer: documents read and written back, each
// refusal in its words, numbers at the edges of their kinds, and the text
// the writer makes held to an independent JSON library's.
#include "engine/core/json.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/core/json_reader.h"

namespace {

using engine::Json;

std::string RoundTrip(const std::string& text) {
  const engine::JsonParse parsed = engine::ParseJson(text);
  if (!parsed.ok()) return "refused: " + engine::JsonSyntaxWords(parsed.syntax, text);
  return parsed.value.Dump();
}

TEST(Json, DocumentsReadAndWriteBack) {
  struct Case {
    const char* text;
    const char* written;  // compact, members in the order read
  };
  const Case cases[] = {
      {R"({"b":1,"a":[true,false,null],"c":"x"})", R"({"b":1,"a":[true,false,null],"c":"x"})"},
      {" { \"Height\" : 8 ,\n\t\"List\" : [ ] , \"O\" : { } } ", R"({"Height":8,"List":[],"O":{}})"},
      {R"(["line\nbreak","tab\t","quote\"","back\\slash","\/","\u0001","\u007f"])",
       "[\"line\\nbreak\",\"tab\\t\",\"quote\\\"\",\"back\\\\slash\",\"/\",\"\\u0001\",\"\x7f\"]"},
      {R"(["\u00e9","é","\ud83d\ude00","\b\f\r"])", "[\"\xC3\xA9\",\"\xC3\xA9\",\"\xF0\x9F\x98\x80\",\"\\b\\f\\r\"]"},
      // A key given twice keeps its first place and its last value.
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
      // Whole numbers exact to 64 bits, then an unsigned one, then fractions.
      {"[9007199254740993,-9007199254740993,9223372036854775807,-9223372036854775808]",
       "[9007199254740993,-9007199254740993,9223372036854775807,-9223372036854775808]"},
      {"[18446744073709551615,18446744073709551616,-9223372036854775809]",
       "[18446744073709551615,1.8446744073709552e+19,-9.223372036854776e+18]"},
      {"[-0,0,-0.0,0.0,1E2,1e-2,7.0,7.50]", "[0,0,-0.0,0.0,100.0,0.01,7.0,7.5]"},
      {"[1e308,1.7976931348623157e308,5e-324,2.2250738585072014e-308]",
       "[1e+308,1.7976931348623157e+308,5e-324,2.2250738585072014e-308]"},
      // Past the range of a double: infinite (written as null), or zero.
      {"[1e400,-1e400,1e-400,123456789e999999999999]", "[null,null,0.0,null]"},
      {"[0.1,0.0001,0.00001,123456789012345.0,1234567890123456.0,1e15,1e16]",
       "[0.1,0.0001,1e-05,123456789012345.0,1.234567890123456e+15,1e+15,1e+16]"},
  };
  for (const Case& c : cases) EXPECT_EQ(RoundTrip(c.text), c.written) << c.text;
}

TEST(Json, RefusalsSayWhereAndWhy) {
  struct Case {
    std::string text;
    const char* words;
  };
  const Case cases[] = {
      {"", "at line 1, column 1: the text ends before the JSON is complete"},
      {R"({"Height":8,"Width":)", "at line 1, column 21: the text ends before the JSON is complete"},
      {"{\n \"Height\": 8,\n \"Width\": x\n}", "at line 3, column 11: unexpected 'x'"},
      {R"({"Height" 8})", "at line 1, column 11: unexpected '8' where ':' belongs"},
      {R"({"Height" "tall"})", "at line 1, column 16: unexpected '\"' where ':' belongs"},
      {R"({"Height":8}x)", "at line 1, column 13: unexpected 'x' after the end of the JSON"},
      {R"({"Height":8} {})", "at line 1, column 14: unexpected '{' after the end of the JSON"},
      {"[1 2]", "at line 1, column 4: unexpected '2' where ']' belongs"},
      {R"({"a":1 "b":2})", "at line 1, column 10: unexpected '\"' where '}' belongs"},
      {"[1,]", "at line 1, column 4: unexpected ']'"},
      {R"({"a":1,})", "at line 1, column 8: unexpected '}'"},
      {"{1:2}", "at line 1, column 2: unexpected '1'"},
      {"[tru]", "at line 1, column 5: unexpected ']'"},
      {"[01]", "at line 1, column 3: unexpected '1' where ']' belongs"},
      {"[1.]", "at line 1, column 4: unexpected ']'"},
      {"[-]", "at line 1, column 3: unexpected ']'"},
      {"[1e+]", "at line 1, column 5: unexpected ']'"},
      {"\"open", "at line 1, column 6: the text ends before the JSON is complete"},
      {"\"a\nb\"", "at line 1, column 3: a line break inside a string (write it as an escape such as \\n)"},
      {std::string("\"a\0b\"", 5),
       "at line 1, column 3: byte 0x00 inside a string (write it as an escape such as \\n)"},
      {"\"\xFF\"", "at line 1, column 2: byte 0xFF, which is not UTF-8 text"},
      {"\"\xC3(\"", "at line 1, column 3: '(', which is not UTF-8 text"},
      {"\"\xED\xA0\x80\"", "at line 1, column 3: byte 0xA0, which is not UTF-8 text"},
      {"\xC3\xA9", "at line 1, column 1: byte 0xC3, which is not UTF-8 text"},
      {R"("\x")", "at line 1, column 3: unexpected 'x'"},
      {R"("\u12G4")", "at line 1, column 6: unexpected 'G'"},
      {R"("\udc00")", "at line 1, column 7: unexpected '0'"},
      {R"("\ud800x")", "at line 1, column 8: unexpected 'x'"},
      {"[1,\r\n2,\n\t@]", "at line 3, column 2: unexpected '@'"},
  };
  for (const Case& c : cases) {
    const engine::JsonParse parsed = engine::ParseJson(c.text);
    EXPECT_FALSE(parsed.ok()) << c.text;
    EXPECT_EQ(engine::JsonSyntaxWords(parsed.syntax, c.text), c.words) << c.text;
  }
}

TEST(Json, ReadsOfTheWrongKindAreRefusedInWords) {
  const Json doc = engine::ParseJson(R"({"n":1.5,"s":"x","b":true,"l":[1]})").value;
  struct Case {
    const char* name;
    std::function<void()> read;
    const char* words;
  };
  const Case cases[] = {
      {"string as number", [&] { (void)doc.At("s").Get<int>(); }, "a number is needed, not a string"},
      {"number as string", [&] { (void)doc.At("n").Get<std::string>(); }, "a string is needed, not a number"},
      {"number as bool", [&] { (void)doc.At("n").Get<bool>(); }, "true or false is needed, not a number"},
      {"object as list", [&] { (void)doc.Get<std::vector<int>>(); }, "an array is needed, not an object"},
      {"missing member", [&] { (void)doc.At("Items"); }, "member \"Items\" is missing"},
      {"member of a number", [&] { (void)doc.At("n").At("x"); }, "a number cannot hold members or entries"},
      {"entry of an object", [&] { (void)doc[std::size_t{0}]; }, "an object cannot hold members or entries"},
      {"entry past the end", [&] { (void)doc.At("l")[1]; }, "entry 1 is missing"},
  };
  for (const Case& c : cases) {
    try {
      c.read();
      ADD_FAILURE() << c.name << ": read";
    } catch (const engine::JsonError& e) {
      EXPECT_STREQ(e.what(), c.words) << c.name;
    }
  }
  // As the game's readers have always had them: true and false are 1 and 0 to a
  // number, and a fraction read whole drops its fractional part.
  EXPECT_EQ(doc.At("b").Get<int>(), 1);
  EXPECT_EQ(doc.At("n").Get<int>(), 1);
  EXPECT_EQ(doc.Value("absent", 7), 7);
}

TEST(Json, WritesIndentedAndReplacesTextThatIsNotUtf8OnlyWhenAsked) {
  Json values = Json::MakeObject({{"Level", 6}, {"Music", 1}});
  EXPECT_EQ(values.Dump(2), "{\n  \"Level\": 6,\n  \"Music\": 1\n}");
  EXPECT_EQ(Json::MakeObject({{"a", Json::MakeArray({1, Json::MakeObject()})}}).Dump(2),
            "{\n  \"a\": [\n    1,\n    {}\n  ]\n}");

  struct Case {
    std::string text;
    const char* replaced;
    const char* refusal;
  };
  const Case cases[] = {
      {"\xFF\xFE", "\"\xEF\xBF\xBD\xEF\xBF\xBD\"", "invalid UTF-8 byte at index 0: 0xFF"},
      {"a\xC3(", "\"a\xEF\xBF\xBD(\"", "invalid UTF-8 byte at index 2: 0x28"},
      {"ok\xE2\x82", "\"ok\xEF\xBF\xBD\"", "incomplete UTF-8 string; last byte: 0x82"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Json(c.text).Dump(-1, /*replaceBadText=*/true), c.replaced);
    try {
      (void)Json(c.text).Dump();
      ADD_FAILURE() << "written";
    } catch (const engine::JsonError& e) {
      EXPECT_STREQ(e.what(), c.refusal);
    }
  }
}

// Nesting as deep as a file may hold reads, and its value goes without
// running out of stack.
TEST(Json, NestingToAnyDepthReads) {
  constexpr std::size_t kDepth = 200000;
  const std::string text = std::string(kDepth, '[') + std::string(kDepth, ']');
  engine::JsonParse parsed = engine::ParseJson(text);
  ASSERT_TRUE(parsed.ok());
  std::size_t depth = 0;
  for (const Json* j = &parsed.value; j->IsArray() && j->size() == 1; j = &(*j)[std::size_t{0}]) ++depth;
  EXPECT_EQ(depth, kDepth - 1);
}

// Fractions are written in the layout the saves and state lines have always
// had, which an independent library's writer makes, across the whole range:
// never longer than its text, in the same places when as long (the last
// digit may differ: of two equally short texts ours is the nearer), and each
// reads back as itself.
TEST(Json, FractionsWriteInTheIndependentLibrarysLayout) {
  std::mt19937_64 bits(20270102);
  int mismatches = 0;
  for (int i = 0; i < 20000; ++i) {
    double v = 0;
    if (i % 2 == 0) {
      const std::uint64_t pattern = bits();
      std::memcpy(&v, &pattern, sizeof v);
      if (!std::isfinite(v)) continue;
    } else {
      v = static_cast<double>(static_cast<std::int64_t>(bits() % 2000001) - 1000000) / 1000.0;
    }
    const std::string ours = Json(v).Dump();
    const std::string theirs = nlohmann::json(v).dump();
    bool sameLayout = ours.size() <= theirs.size();
    for (std::size_t k = 0; sameLayout && ours.size() == theirs.size() && k < ours.size(); ++k)
      sameLayout =
          std::isdigit(static_cast<unsigned char>(ours[k])) == std::isdigit(static_cast<unsigned char>(theirs[k])) &&
          (std::isdigit(static_cast<unsigned char>(ours[k])) || ours[k] == theirs[k]);
    if (!sameLayout && ++mismatches <= 5) ADD_FAILURE() << ours << " vs " << theirs;
    const engine::JsonParse back = engine::ParseJson(ours);
    ASSERT_TRUE(back.ok()) << ours;
    EXPECT_EQ(back.value.AsDouble(), v) << ours;
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
