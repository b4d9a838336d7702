/*
 * Holds, compares and prints a JSON value, with checked access that answers a wrong kind with a
 * JsonError. Dump starts the printing and Write walks the tree, appending to one string and
 * handing text to AppendString and fractions to AppendDouble. The accessors look at kind_ before
 * they touch the union, since only the field that kind_ names is valid. Members sit in a plain
 * vector, so a lookup by key is a linear search.
 */
#include "engine/core/json.h"

#include <cmath>

#include "engine/core/number_text.h"

namespace engine {
namespace {

// A fraction as the saves have always written it: fixed between 1e-5 and
// 1e15 (a whole one with ".0"), else one digit, the rest, and a signed
// exponent of at least two digits ("1e+20", "1.5e-07").
void AppendDouble(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The sign bit is asked, rather than value < 0, so that negative zero keeps its sign as -0.0;
  // the digits below come from the magnitude alone.
  if (std::signbit(value)) out.push_back('-');
  if (value == 0) {
    out += "0.0";
    return;
  }
  const ShortestDecimal d = ShortestDigits(std::fabs(value));
  const int k = static_cast<int>(d.digits.size());
  const int n = d.exponent + 1;  // digits before the point
  // k digits are at hand and n places stand before the point: 1200 has digits 12 and n = 4, so two
  // zeros are filled in and it reads 1200.0.
  if (k <= n && n <= 15) {
    out += d.digits;
    out.append(static_cast<std::size_t>(n - k), '0');
    out += ".0";
  } else if (0 < n && n <= 15) {
    out.append(d.digits, 0, static_cast<std::size_t>(n));
    out.push_back('.');
    out.append(d.digits, static_cast<std::size_t>(n));
  } else if (-4 < n && n <= 0) {
    // 0.0125 has exponent -2 and n = -1, so one zero goes between the point and 125. The smallest
    // n let in is -3, as in 0.0001; 0.00001 has n = -4 and takes the exponent form.
    out += "0.";
    out.append(static_cast<std::size_t>(-n), '0');
    out += d.digits;
  } else {
    out.push_back(d.digits[0]);
    if (k > 1) {
      out.push_back('.');
      out.append(d.digits, 1);
    }
    // The exponent counts from the first digit: 1.5e-07 has n = -6 and e = -7. Going up, 1e15 with
    // n = 16 is the first power of ten to come here.
    const int e = n - 1;
    out.push_back('e');
    out.push_back(e < 0 ? '-' : '+');
    const int magnitude = e < 0 ? -e : e;
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
  }
}

constexpr char kHex[] = "0123456789abcdef";
constexpr char kUpperHex[] = "0123456789ABCDEF";

// How many bytes the UTF-8 sequence at `i` takes, or 0 when it is not one
// (`bad` then says which byte breaks it).
std::size_t SequenceAt(std::string_view s, std::size_t i, std::size_t& bad) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  // Only the second byte's range depends on the lead. After E0 and F0 the raised floor shuts out
  // overlong forms, such as E0 80 80 for a zero; after F4 the lowered ceiling keeps the code
  // within U+10FFFF.
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    bad = i;
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const std::size_t at = i + k;
    if (at >= s.size() || byte(at) < (k == 1 ? low : 0x80) || byte(at) > (k == 1 ? high : 0xBF)) {
      // For a sequence cut off by the end this is s.size(), which is how AppendString tells a text
      // that stops early from one with a wrong byte.
      bad = at;
      return 0;
    }
  }
  return length;
}

void AppendString(std::string& out, std::string_view s, bool replaceBadText) {
  out.push_back('"');
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t bad = 0;
    const std::size_t length = SequenceAt(s, i, bad);
    if (length == 0) {
      if (!replaceBadText) {
        const bool cut = bad >= s.size();
        const unsigned char shown = static_cast<unsigned char>(s[cut ? s.size() - 1 : bad]);
        std::string hex = "0x";
        hex.push_back(kUpperHex[shown >> 4]);
        hex.push_back(kUpperHex[shown & 15]);
        throw JsonError(cut ? "incomplete UTF-8 string; last byte: " + hex
                            : "invalid UTF-8 byte at index " + std::to_string(bad) + ": " + hex);
      }
      out += "\xEF\xBF\xBD";
      // E2 28 breaks at the 28, so one U+FFFD stands for the E2 and the 28, an opening
      // parenthesis, is kept. When the lead itself is bad, the step of one keeps the loop moving.
      i = bad == i ? i + 1 : bad;  // a byte that broke a sequence may start the next
      continue;
    }
    if (length > 1) {
      out.append(s, i, length);
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20) {
      switch (c) {
        case '\b':
          out += "\\b";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        default:
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 15]);
      }
    } else {
      out.push_back(static_cast<char>(c));
    }
    i += length;
  }
  out.push_back('"');
}

void Write(std::string& out, const Json& j, int indent, int depth, bool replace) {
  // A negative indent writes no breaks at all, while 0 breaks lines without indenting them. A
  // closing mark takes its container's level, one less than the entries.
  const auto newline = [&](int level) {
    if (indent < 0) return;
    out.push_back('\n');
    out.append(static_cast<std::size_t>(indent * level), ' ');
  };
  switch (j.kind()) {
    case Json::Kind::Null:
      out += "null";
      return;
    case Json::Kind::Bool:
      out += j.AsBool() ? "true" : "false";
      return;
    case Json::Kind::Integer:
      out += std::to_string(j.AsInt64());
      return;
    case Json::Kind::Unsigned:
      out += std::to_string(j.Get<std::uint64_t>());
      return;
    case Json::Kind::Double:
      AppendDouble(out, j.AsDouble());
      return;
    case Json::Kind::String:
      AppendString(out, j.AsString(), replace);
      return;
    case Json::Kind::Array:
      if (j.items().empty()) {
        out += "[]";
        return;
      }
      out.push_back('[');
      for (std::size_t i = 0; i < j.items().size(); ++i) {
        if (i > 0) out.push_back(',');
        newline(depth + 1);
        Write(out, j.items()[i], indent, depth + 1, replace);
      }
      newline(depth);
      out.push_back(']');
      return;
    case Json::Kind::Object:
      if (j.members().empty()) {
        out += "{}";
        return;
      }
      out.push_back('{');
      for (std::size_t i = 0; i < j.members().size(); ++i) {
        if (i > 0) out.push_back(',');
        newline(depth + 1);
        AppendString(out, j.members()[i].key, replace);
        out += indent < 0 ? ":" : ": ";
        Write(out, j.members()[i].value, indent, depth + 1, replace);
      }
      newline(depth);
      out.push_back('}');
      return;
  }
}

}  // namespace

std::string JsonKindWords(Json::Kind kind) {
  switch (kind) {
    case Json::Kind::Null:
      return "null";
    case Json::Kind::Bool:
      return "true or false";
    case Json::Kind::Integer:
    case Json::Kind::Unsigned:
    case Json::Kind::Double:
      return "a number";
    case Json::Kind::String:
      return "a string";
    case Json::Kind::Array:
      return "an array";
    case Json::Kind::Object:
      return "an object";
  }
  return "a value";
}

namespace json_detail {
void Mismatch(const char* needed, const Json& value) {
  throw JsonError(std::string(needed) + " is needed, not " + JsonKindWords(value.kind()));
}
}  // namespace json_detail

Json::~Json() {
  // Values without entries leave at once. That includes the shells in the loop below, whose
  // entries are moved out before their destructors run, so destructors do not nest.
  if (items_.empty() && members_.empty()) return;
  // Taken apart here, entry by entry, rather than each entry by its own
  // destructor in turn: a list nested a million deep needs no million frames.
  std::vector<Json> pending;
  const auto takeEntries = [&pending](Json& j) {
    for (Json& item : j.items_) pending.push_back(std::move(item));
    for (Member& m : j.members_) pending.push_back(std::move(m.value));
    j.items_.clear();
    j.members_.clear();
  };
  takeEntries(*this);
  while (!pending.empty()) {
    // Moved out before the pop because takeEntries pushes onto pending, and a growing vector would
    // leave a reference to its last entry dangling.
    Json last = std::move(pending.back());
    pending.pop_back();
    takeEntries(last);
  }
}

std::size_t Json::size() const {
  if (kind_ == Kind::Array) return items_.size();
  if (kind_ == Kind::Object) return members_.size();
  return 0;
}

const Json& Json::operator[](std::size_t i) const {
  if (kind_ != Kind::Array) throw JsonError(JsonKindWords(kind_) + " cannot hold members or entries");
  // A negative index comes here through the int overload as a huge unsigned one, so this test
  // refuses it too.
  if (i >= items_.size()) throw JsonError("entry " + std::to_string(i) + " is missing");
  return items_[i];
}

const Json* Json::Find(std::string_view key) const {
  if (kind_ != Kind::Object) return nullptr;
  // Append can leave two members of the same name; the first is the one found. The pointer holds
  // until the object's members change.
  for (const Member& m : members_)
    if (m.key == key) return &m.value;
  return nullptr;
}

const Json& Json::At(std::string_view key) const { return *At(key, false); }

const Json* Json::At(std::string_view key, bool mayBeMissing) const {
  if (kind_ != Kind::Object) throw JsonError(JsonKindWords(kind_) + " cannot hold members or entries");
  if (const Json* found = Find(key)) return found;
  if (mayBeMissing) return nullptr;
  throw JsonError("member \"" + std::string(key) + "\" is missing");
}

Json& Json::operator[](std::string_view key) {
  // This lets chained writes build a tree: on a null value, ["a"]["b"] = 1 makes the outer object
  // and adds a null member, which becomes the inner one. The reference lasts until another member
  // is added.
  if (kind_ == Kind::Null) kind_ = Kind::Object;
  if (kind_ != Kind::Object) throw JsonError(JsonKindWords(kind_) + " cannot hold members or entries");
  for (Member& m : members_)
    if (m.key == key) return m.value;
  members_.push_back({std::string(key), Json()});
  return members_.back().value;
}

void Json::PushBack(Json value) {
  if (kind_ == Kind::Null) kind_ = Kind::Array;
  if (kind_ != Kind::Array) throw JsonError(JsonKindWords(kind_) + " cannot hold entries");
  items_.push_back(std::move(value));
}

// The caller answers for the name being new. A second member of the same name would be counted and
// dumped, but Find would keep returning the first.
void Json::Append(std::string key, Json value) {
  if (kind_ == Kind::Null) kind_ = Kind::Object;
  if (kind_ != Kind::Object) throw JsonError(JsonKindWords(kind_) + " cannot hold members or entries");
  members_.push_back({std::move(key), std::move(value)});
}

bool Json::AsBool() const {
  if (kind_ != Kind::Bool) json_detail::Mismatch("true or false", *this);
  return bool_;
}

std::int64_t Json::AsInt64() const {
  switch (kind_) {
    case Kind::Integer:
      return integer_;
    case Kind::Unsigned:
      // An Unsigned value is above INT64_MAX, so this cast comes out negative; Get for a
      // whole-number type reads unsigned_ itself instead.
      return static_cast<std::int64_t>(unsigned_);
    case Kind::Double:
      return static_cast<std::int64_t>(double_);
    case Kind::Bool:
      return bool_ ? 1 : 0;
    default:
      json_detail::Mismatch("a number", *this);
  }
}

double Json::AsDouble() const {
  switch (kind_) {
    case Kind::Integer:
      return static_cast<double>(integer_);
    case Kind::Unsigned:
      return static_cast<double>(unsigned_);
    case Kind::Double:
      return double_;
    case Kind::Bool:
      return bool_ ? 1 : 0;
    default:
      json_detail::Mismatch("a number", *this);
  }
}

const std::string& Json::AsString() const {
  if (kind_ != Kind::String) json_detail::Mismatch("a string", *this);
  return string_;
}

std::string Json::Dump(int indent, bool replaceBadText) const {
  std::string out;
  Write(out, *this, indent, 0, replaceBadText);
  return out;
}

bool Json::operator==(const Json& other) const {
  if (IsInteger() && other.IsInteger()) {
    // A whole number within the signed range is stored as Integer even when built from an unsigned
    // type, so the two kinds can never hold the same number: 5u and 5 are both Integer.
    if ((kind_ == Kind::Unsigned) != (other.kind_ == Kind::Unsigned)) return false;  // one past 64 bits signed
    return kind_ == Kind::Unsigned ? unsigned_ == other.unsigned_ : integer_ == other.integer_;
  }
  // A whole number against a fraction, or two fractions: 1 equals 1.0, and NaN equals nothing,
  // itself included.
  if (IsNumber() && other.IsNumber()) return AsDouble() == other.AsDouble();
  if (kind_ != other.kind_) return false;
  switch (kind_) {
    case Kind::Null:
      return true;
    case Kind::Bool:
      return bool_ == other.bool_;
    case Kind::String:
      return string_ == other.string_;
    case Kind::Array:
      return items_ == other.items_;
    case Kind::Object:
      // Order counts: {"a": 1, "b": 2} and {"b": 2, "a": 1} differ. The pairs are compared by hand
      // because Member has no equality of its own.
      if (members_.size() != other.members_.size()) return false;
      for (std::size_t i = 0; i < members_.size(); ++i)
        if (members_[i].key != other.members_[i].key || members_[i].value != other.members_[i].value) return false;
      return true;
    default:
      return false;
  }
}

}  // namespace engine
