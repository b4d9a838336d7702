/*
 * Reads JSON text in one pass, checks its grammar and UTF-8, and reports what it meets as events.
 * Reader::Values drives the pass: it hands plain values to Scalar and keys to MemberKey, and a
 * method that fails records the fault and returns false, which its callers pass up to Run. Builder
 * takes the events and grows a Json tree from them, relying on their order: a key before its
 * value, an end for each start. ParseJson joins the two, and JsonSyntaxWords turns a recorded
 * fault into a sentence with line and column.
 */
#include "engine/core/json_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/number_text.h"

namespace engine {
namespace {

using Problem = JsonSyntax::Problem;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Expects a code up to 0x10FFFF that is no surrogate, which Escape sees to. Six bits go in each
// trailing byte: 0x20AC splits into 2, 2 and 0x2C and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// Made for one run over one text. at_ never passes text_.size(), and a read of text_[at_] needs a
// test against the size first, here or in the caller. The text and the event handler are borrowed
// and must last through Run.
class Reader {
 public:
  Reader(std::string_view text, JsonEvents& events) : text_(text), events_(events) {}

  JsonSyntax Run() {
    // A byte-order mark before the text is no part of it.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    SkipBlanks();
    if (!Values()) return fault_;
    SkipBlanks();
    if (at_ < text_.size()) {
      // E is a mark, not a character that could belong there; JsonSyntaxWords reads it as the end
      // of the JSON.
      FailAtToken('E');
      return fault_;
    }
    return {};
  }

 private:
  bool Fail(Problem problem, std::size_t offset, char expected = 0) {
    // The first fault stands and later ones are ignored. Always returning false lets a caller
    // record a fault and give up in one return.
    if (fault_.ok()) fault_ = {problem, std::min(offset, text_.size()), expected};
    return false;
  }
  bool Stop() { return Fail(Problem::Stopped, at_); }
  // A fault inside a token keeps what the place around it expects.
  bool Ended(char expected) { return Fail(Problem::EndOfText, text_.size(), expected); }

  void SkipBlanks() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
  }

  // A string, number, true, false or null at `at_`. A fault inside it names
  // no character that belongs there: any value could.
  bool Scalar() {
    constexpr char expected = 0;
    if (at_ >= text_.size()) return Ended(expected);
    switch (text_[at_]) {
      case '"': {
        std::string s;
        if (!StringToken(s, expected)) return false;
        return events_.String(s) || Stop();
      }
      case 't':
        return Literal("true", expected) && (events_.Bool(true) || Stop());
      case 'f':
        return Literal("false", expected) && (events_.Bool(false) || Stop());
      case 'n':
        return Literal("null", expected) && (events_.Null() || Stop());
      default:
        if (text_[at_] == '-' || IsDigit(text_[at_])) return Number(expected);
        return Fail(Problem::Unexpected, at_, expected);
    }
  }

  // Leaves at_ on the first character that differs, so nul] is told at the bracket. What follows
  // the word is the caller's matter: in truex the x is found when a comma or an end is looked for.
  bool Literal(std::string_view word, char expected) {
    for (const char c : word) {
      if (at_ >= text_.size()) return Ended(expected);
      if (text_[at_] != c) return Fail(Problem::Unexpected, at_, expected);
      ++at_;
    }
    return true;
  }

  bool Number(char expected) {
    const std::size_t start = at_;
    const bool negative = text_[at_] == '-';
    if (negative) ++at_;
    const auto digits = [&]() {
      const std::size_t first = at_;
      while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
      return at_ > first;
    };
    const auto needDigit = [&]() {
      if (at_ >= text_.size()) return Ended(expected);
      if (!IsDigit(text_[at_])) return Fail(Problem::Unexpected, at_, expected);
      return true;
    };
    if (!needDigit()) return false;
    // A leading 0 ends the whole part. In 012 the number is 0, and the 1 is then unexpected where
    // a comma or the end should come.
    if (text_[at_] == '0')
      ++at_;
    else
      digits();
    // A point or an exponent makes it a fraction whatever its value, so 1.0 and 1e2 arrive as
    // Double.
    bool whole = true;
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      whole = false;
      if (!needDigit()) return false;
      digits();
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      whole = false;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!needDigit()) return false;
      digits();
    }
    const std::string_view written = text_.substr(start, at_ - start);
    if (whole) {
      // Exact while it fits 64 bits; past them a fraction, as ever.
      std::uint64_t magnitude = 0;
      bool fits = true;
      for (const char c : written.substr(negative ? 1 : 0)) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, since the product could wrap. With 1844674407370955161 read
        // so far, a further 5 gives the largest 64-bit value and passes; for a 6 the limit drops
        // to 1844674407370955160 and it fails.
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
          fits = false;
          break;
        }
        magnitude = magnitude * 10 + digit;
      }
      constexpr auto kSignedMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      // A magnitude of 2^63 is handled apart because int64 holds it only as a negative number, so
      // it cannot be cast first and negated after.
      if (fits && negative && magnitude <= kSignedMax + 1)
        return events_.Integer(magnitude == kSignedMax + 1 ? std::numeric_limits<std::int64_t>::min()
                                                           : -static_cast<std::int64_t>(magnitude)) ||
               Stop();
      if (fits && !negative)
        return (magnitude <= kSignedMax ? events_.Integer(static_cast<std::int64_t>(magnitude))
                                        : events_.Unsigned(magnitude)) ||
               Stop();
    }
    return events_.Double(ReadJsonNumber(written), written) || Stop();
  }

  // A number the reader has checked: past the range of a double it is
  // infinite, below its smallest step zero, as the C library reads it.
  static double ReadJsonNumber(std::string_view written) {
    double value = 0;
    if (ReadNumber(written, value)) return value;
    const bool negative = written[0] == '-';
    // Digits before the point (leading zeros aside) plus the exponent tell
    // which end of the range it fell off.
    long magnitude = 0;
    std::size_t i = negative ? 1 : 0;
    bool significant = false;
    // What counts is how far out the number lies: 123e400 has 3 digits and 400 more, so it is
    // infinite, while 1e-400 gives -399 and becomes zero.
    for (; i < written.size() && written[i] != 'e' && written[i] != 'E'; ++i) {
      if (written[i] == '.') break;
      if (written[i] != '0') significant = true;
      if (significant) ++magnitude;
    }
    if (const auto e = written.find_first_of("eE"); e != std::string_view::npos) {
      long power = 0;
      std::size_t k = e + 1;
      const bool down = written[k] == '-';
      if (written[k] == '+' || written[k] == '-') ++k;
      // Stopping once power reaches six digits keeps an exponent of any length from overflowing
      // the long.
      for (; k < written.size() && power < 100000; ++k) power = power * 10 + (written[k] - '0');
      magnitude += down ? -power : power;
    }
    const double far = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -far : far;
  }

  // Starts on the opening quote and leaves at_ after the closing one, with the decoded text added
  // to out. On a fault out keeps what was decoded so far.
  bool StringToken(std::string& out, char expected) {
    ++at_;  // the opening quote
    while (true) {
      if (at_ >= text_.size()) return Ended(expected);
      const unsigned char c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c < 0x20) return Fail(Problem::ControlCharacter, at_, expected);
      if (c == '\\') {
        if (!Escape(out, expected)) return false;
        continue;
      }
      if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        ++at_;
        continue;
      }
      if (!Utf8(out, expected)) return false;
    }
  }

  // Takes the same byte ranges as SequenceAt in json.cpp, so a string read here does not make Dump
  // throw. The bytes are copied only once the whole sequence has passed.
  bool Utf8(std::string& out, char expected) {
    const unsigned char lead = static_cast<unsigned char>(text_[at_]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return Fail(Problem::NotUtf8, at_, expected);
    }
    for (std::size_t k = 1; k < length; ++k) {
      const std::size_t i = at_ + k;
      if (i >= text_.size()) return Ended(expected);
      const unsigned char b = static_cast<unsigned char>(text_[i]);
      if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return Fail(Problem::NotUtf8, i, expected);
    }
    out.append(text_.substr(at_, length));
    at_ += length;
    return true;
  }

  bool Hex4(std::uint32_t& code, char expected) {
    code = 0;
    for (int k = 0; k < 4; ++k) {
      if (at_ >= text_.size()) return Ended(expected);
      const int v = HexValue(text_[at_]);
      if (v < 0) return Fail(Problem::Unexpected, at_, expected);
      code = code * 16 + static_cast<std::uint32_t>(v);
      ++at_;
    }
    return true;
  }

  bool Escape(std::string& out, char expected) {
    ++at_;  // the backslash
    if (at_ >= text_.size()) return Ended(expected);
    const char c = text_[at_++];
    switch (c) {
      case '"':
        out.push_back('"');
        return true;
      case '\\':
        out.push_back('\\');
        return true;
      case '/':
        out.push_back('/');
        return true;
      case 'b':
        out.push_back('\b');
        return true;
      case 'f':
        out.push_back('\f');
        return true;
      case 'n':
        out.push_back('\n');
        return true;
      case 'r':
        out.push_back('\r');
        return true;
      case 't':
        out.push_back('\t');
        return true;
      case 'u':
        break;
      default:
        return Fail(Problem::Unexpected, at_ - 1, expected);
    }
    std::uint32_t code = 0;
    if (!Hex4(code, expected)) return false;
    // A low half may not come first. at_ is past the four digits by now, so the fault is told at
    // the last of them.
    if (code >= 0xDC00 && code <= 0xDFFF) return Fail(Problem::Unexpected, at_ - 1, expected);
    if (code >= 0xD800 && code <= 0xDBFF) {
      // A high surrogate needs its low half, written as a second escape.
      for (const char next : {'\\', 'u'}) {
        if (at_ >= text_.size()) return Ended(expected);
        if (text_[at_] != next) return Fail(Problem::Unexpected, at_, expected);
        ++at_;
      }
      std::uint32_t low = 0;
      if (!Hex4(low, expected)) return false;
      if (low < 0xDC00 || low > 0xDFFF) return Fail(Problem::Unexpected, at_ - 1, expected);
      // Each half carries ten bits: D83D gives 0x3D, shifted to 0xF400, and DE00 adds 0x200, so
      // with 0x10000 the pair makes 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, code);
    return true;
  }

  // The lists and objects open around the value being read, innermost
  // last: kept here rather than on the call stack, so any depth reads.
  bool Values() {
    // Holds the opening mark of each container. For {"a": [1]} the events run StartObject, Key,
    // StartArray, Integer, EndArray, EndObject, while this grows to two entries and shrinks back
    // to none.
    std::vector<char> open;
    while (true) {
      // A value: a scalar ends here; an opening brace or bracket goes on.
      if (at_ >= text_.size()) return Ended(0);
      const char c = text_[at_];
      if (c == '{' || c == '[') {
        ++at_;
        if (!(c == '{' ? events_.StartObject() : events_.StartArray())) return Stop();
        SkipBlanks();
        const char close = c == '{' ? '}' : ']';
        // An end without entries is accepted only right after the start. After a comma the loop
        // comes back for a value, so in [1,] the bracket is refused by Scalar.
        if (at_ < text_.size() && text_[at_] == close) {
          ++at_;
          if (!(c == '{' ? events_.EndObject() : events_.EndArray())) return Stop();
        } else {
          open.push_back(c);
          if (c == '{' && !MemberKey()) return false;
          continue;
        }
      } else if (!Scalar()) {
        return false;
      }
      // After a value: a comma leads to the next, a closing mark ends the
      // list or object, which is itself a value of the one around it.
      while (true) {
        if (open.empty()) return true;
        const char within = open.back();
        const char close = within == '{' ? '}' : ']';
        SkipBlanks();
        if (at_ >= text_.size()) return Ended(close);
        if (text_[at_] == close) {
          ++at_;
          open.pop_back();
          if (!(within == '{' ? events_.EndObject() : events_.EndArray())) return Stop();
          continue;
        }
        if (text_[at_] != ',') return FailAtToken(close);
        ++at_;
        SkipBlanks();
        if (within == '{' && !MemberKey()) return false;
        break;
      }
    }
  }

  // A member's key and its colon, up to its value.
  bool MemberKey() {
    if (at_ >= text_.size()) return Ended(0);
    if (text_[at_] != '"') return FailAtToken(0);
    std::string key;
    if (!StringToken(key, 0)) return false;
    if (!events_.Key(key)) return Stop();
    SkipBlanks();
    if (at_ >= text_.size()) return Ended(':');
    if (text_[at_] != ':') return FailAtToken(':');
    ++at_;
    SkipBlanks();
    return true;
  }

  // A whole token stands where `expected` belongs: the fault is told at its
  // last character, a token that is itself broken where it breaks.
  bool FailAtToken(char expected) {
    // In [1 true] the stray word runs from offset 3 to 6, so the fault is told at 6, with the
    // closing bracket as the mark that belongs there.
    const std::size_t start = at_;
    const char c = text_[at_];
    if (c == '"') {
      std::string ignored;
      if (!StringToken(ignored, expected)) return false;
    } else if (c == 't' || c == 'f' || c == 'n') {
      if (!Literal(c == 't' ? "true" : c == 'f' ? "false" : "null", expected)) return false;
    } else if (c == '-' || IsDigit(c)) {
      NullEvents quiet;
      // Number reports what it reads, and the real handler must not receive a value from a wrong
      // place, so a second reader with silent events does it. It gets the whole text and the same
      // at_, so its offsets can be taken over unchanged.
      Reader sub(text_.substr(0), quiet);
      sub.at_ = at_;
      if (!sub.Number(expected)) {
        fault_ = sub.fault_;
        return false;
      }
      at_ = sub.at_;
    } else {
      ++at_;
    }
    return Fail(Problem::Unexpected, std::max(start, at_ - 1), expected);
  }

  // Events that take every value: for a token read only to find its end.
  class NullEvents final : public JsonEvents {
    bool Null() override { return true; }
    bool Bool(bool) override { return true; }
    bool Integer(std::int64_t) override { return true; }
    bool Unsigned(std::uint64_t) override { return true; }
    bool Double(double, std::string_view) override { return true; }
    bool String(std::string&) override { return true; }
    bool StartObject() override { return true; }
    bool Key(std::string&) override { return true; }
    bool EndObject() override { return true; }
    bool StartArray() override { return true; }
    bool EndArray() override { return true; }
  };

  std::string_view text_;
  JsonEvents& events_;
  std::size_t at_ = 0;
  JsonSyntax fault_;
};

// Builds the value: each open list or object is the last entry of the one
// around it, so a stack of pointers finds where the next value goes.
class Builder final : public JsonEvents {
 public:
  explicit Builder(JsonParse& out) : out_(out) {}

  bool Null() override { return Put(Json()); }
  bool Bool(bool value) override { return Put(Json(value)); }
  bool Integer(std::int64_t value) override { return Put(Json(value)); }
  bool Unsigned(std::uint64_t value) override { return Put(Json(value)); }
  bool Double(double value, std::string_view) override { return Put(Json(value)); }
  bool String(std::string& value) override { return Put(Json(std::move(value))); }
  bool StartObject() override {
    // Put comes before the push because it places the value in the container that is innermost at
    // that moment. The pointer stays good while this object is open: the containers around it gain
    // no entries until it is closed.
    Json* made = Put(Json::MakeObject());
    open_.push_back({made, {}});
    return true;
  }
  bool Key(std::string& key) override {
    Open& o = open_.back();
    // A repeated key keeps its first place and takes the later value.
    const auto [it, fresh] = o.index.try_emplace(key, o.value->size());
    // try_emplace copied the key, so it is still whole here. {"a": 1, "b": 2, "a": 3} becomes a =
    // 3, b = 2 with a as the repeatedKey; later repeats do not replace that name.
    if (!fresh) {
      if (out_.repeatedKey.empty()) out_.repeatedKey = key;
      pending_ = it->second;
      return true;
    }
    // Append does not look for an earlier name, which the index has just ruled out. The null holds
    // the place until Put fills it.
    o.value->Append(std::move(key), Json());
    pending_ = o.value->size() - 1;
    return true;
  }
  bool EndObject() override {
    open_.pop_back();
    return true;
  }
  bool StartArray() override {
    Json* made = Put(Json::MakeArray());
    open_.push_back({made, {}});
    return true;
  }
  bool EndArray() override {
    open_.pop_back();
    return true;
  }

 private:
  struct Open {
    Json* value;
    // Spares a linear search of the members for each key, which would make a large object slow to
    // read; a list leaves it empty.
    std::unordered_map<std::string, std::size_t> index;  // objects: key -> member
  };

  // Returns where the value now lives, so that StartObject and StartArray can go on filling it.
  Json* Put(Json value) {
    if (open_.empty()) {
      out_.value = std::move(value);
      return &out_.value;
    }
    Json& container = *open_.back().value;
    if (container.IsArray()) {
      container.PushBack(std::move(value));
      return const_cast<Json*>(&container.items().back());
    }
    // One pending_ serves all depths because a key comes right before its value: an inner object's
    // keys overwrite it, but the next outer member sets it anew before it is read.
    Json& slot = const_cast<Json&>(container.members()[pending_].value);
    slot = std::move(value);
    return &slot;
  }

  JsonParse& out_;
  std::vector<Open> open_;
  std::size_t pending_ = 0;  // the member the next value is for
};

constexpr char kHex[] = "0123456789ABCDEF";

std::string ByteWords(unsigned char c) {
  if (c >= 0x21 && c < 0x7f) return std::string("'") + static_cast<char>(c) + "'";
  if (c == ' ') return "a space";
  if (c == '\n') return "a line break";
  if (c == '\t') return "a tab";
  std::string words = "byte 0x";
  words.push_back(kHex[c >> 4]);
  words.push_back(kHex[c & 15]);
  return words;
}

}  // namespace

// Events go out while the text is still being read, so a handler may have received many before a
// fault comes back.
JsonSyntax ReadJsonEvents(std::string_view text, JsonEvents& events) { return Reader(text, events).Run(); }

JsonParse ParseJson(std::string_view text) {
  JsonParse parse;
  Builder builder(parse);
  parse.syntax = ReadJsonEvents(text, builder);
  // On a fault the half-built tree is dropped, so a caller sees a null value and not a part of the
  // text's.
  if (!parse.ok()) parse.value = Json();
  return parse;
}

std::string JsonSyntaxWords(const JsonSyntax& syntax, std::string_view text) {
  // The text must be the one that was read, since the fault holds only an offset into it.
  const std::size_t at = std::min(syntax.offset, text.size());
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  const std::size_t lineStart = text.substr(0, at).rfind('\n');
  // Columns count bytes from 1. In a brace, a line break, two spaces and an x, the x is at offset
  // 4 and the break at 1, which gives column 3.
  const std::size_t column = lineStart == std::string_view::npos ? at + 1 : at - lineStart;
  const std::string where = "at line " + std::to_string(line) + ", column " + std::to_string(column);
  if (at >= text.size() || syntax.problem == JsonSyntax::Problem::EndOfText)
    return where + ": the text ends before the JSON is complete";
  const unsigned char c = static_cast<unsigned char>(text[at]);
  std::string why;
  if (syntax.problem == JsonSyntax::Problem::ControlCharacter)
    why = ByteWords(c) + " inside a string (write it as an escape such as \\n)";
  else if (syntax.problem == JsonSyntax::Problem::NotUtf8 || c >= 0x80)
    why = ByteWords(c) + ", which is not UTF-8 text";
  else
    why = "unexpected " + ByteWords(c);
  if (syntax.expected == 'E')
    why += " after the end of the JSON";
  else if (syntax.expected != 0)
    why += std::string(" where '") + syntax.expected + "' belongs";
  return where + ": " + why;
}

}  // namespace engine
