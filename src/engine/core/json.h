#pragma once
// The game's JSON value: null, true or false, a whole number (64 bits, or an
// unsigned one past them), a fraction, a string, a list, or an object whose
// members keep the order they were given or read in. Reading a value as a
// type it does not hold throws JsonError in plain words ("a number is needed,
// not a string"); the readers of records catch it at their edge.
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Json {
 public:
  enum class Kind { Null, Bool, Integer, Unsigned, Double, String, Array, Object };
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  Json() = default;
  Json(const Json&) = default;
  Json(Json&&) noexcept = default;
  Json& operator=(const Json&) = default;
  Json& operator=(Json&&) noexcept = default;
  ~Json();
  Json(std::nullptr_t) {}
  Json(bool b) : kind_(Kind::Bool), bool_(b) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  Json(T n) {
    if constexpr (std::is_unsigned_v<T>) {
      if (static_cast<std::uint64_t>(n) > static_cast<std::uint64_t>(INT64_MAX)) {
        kind_ = Kind::Unsigned;
        unsigned_ = n;
        return;
      }
    }
    kind_ = Kind::Integer;
    integer_ = static_cast<std::int64_t>(n);
  }
  Json(double d) : kind_(Kind::Double), double_(d) {}
  Json(float f) : Json(static_cast<double>(f)) {}
  Json(const char* s) : kind_(Kind::String), string_(s) {}
  Json(std::string s) : kind_(Kind::String), string_(std::move(s)) {}
  Json(std::string_view s) : kind_(Kind::String), string_(s) {}
  Json(Array items) : kind_(Kind::Array), items_(std::move(items)) {}
  Json(Object members) : kind_(Kind::Object), members_(std::move(members)) {}

  static Json MakeArray(std::initializer_list<Json> items = {}) { return Json(Array(items)); }
  static Json MakeObject(std::initializer_list<Member> members = {});
  // A list of plain values, from any container of them.
  template <class List>
  static Json ListOf(const List& values) {
    Json list = MakeArray();
    list.items_.reserve(values.size());
    for (const auto& v : values) list.items_.emplace_back(v);
    return list;
  }

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsBool() const { return kind_ == Kind::Bool; }
  bool IsInteger() const { return kind_ == Kind::Integer || kind_ == Kind::Unsigned; }
  bool IsNumber() const { return IsInteger() || kind_ == Kind::Double; }
  bool IsString() const { return kind_ == Kind::String; }
  bool IsArray() const { return kind_ == Kind::Array; }
  bool IsObject() const { return kind_ == Kind::Object; }

  // Entries of a list or members of an object; 0 for anything else.
  std::size_t size() const;
  const Array& items() const { return items_; }
  const Object& members() const { return members_; }

  // The list's entry; throws past its end or on anything but a list.
  const Json& operator[](std::size_t i) const;
  const Json& operator[](int i) const { return (*this)[static_cast<std::size_t>(i)]; }
  // The member named `key`; throws when there is none.
  const Json& operator[](std::string_view key) const { return At(key); }
  const Json& operator[](const char* key) const { return At(key); }
  // The member named `key`, or nothing; nothing on anything but an object.
  const Json* Find(std::string_view key) const;
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // The member named `key`; throws when there is none ("member \"Items\" is missing").
  const Json& At(std::string_view key) const;
  // The same, or nothing when it is missing and `mayBeMissing`.
  const Json* At(std::string_view key, bool mayBeMissing) const;

  // The member named `key`, added (null) at the end when there is none; a null
  // value becomes an empty object first.
  Json& operator[](std::string_view key);
  Json& operator[](const char* key) { return (*this)[std::string_view(key)]; }
  // Added at the end of a list; a null value becomes an empty list first.
  void PushBack(Json value);
  // A member added at the end without a look for an earlier one of its name.
  void Append(std::string key, Json value);

  bool AsBool() const;
  // Numbers, and true or false as 1 or 0; a fraction loses its fractional part.
  std::int64_t AsInt64() const;
  double AsDouble() const;
  const std::string& AsString() const;

  // The value as T: bool, a number type, std::string, a std::vector of
  // these, or a record with a FromJson(const Json&, T&) beside it.
  template <class T>
  T Get() const;
  // The member `key` as T, or `fallback` when there is none; throws on
  // anything but an object.
  template <class T>
  T Value(std::string_view key, T fallback) const {
    const Json* found = At(key, /*mayBeMissing=*/true);
    return found ? found->Get<T>() : fallback;
  }

  // The text of the value: compact with `indent` < 0, else one entry per line
  // indented by that many spaces. A string that is not UTF-8 throws, or with
  // `replaceBadText` has each bad sequence written as U+FFFD.
  std::string Dump(int indent = -1, bool replaceBadText = false) const;

  // Equal kinds and values (whole numbers of either sign kind compare by
  // value); objects compare member by member in order.
  bool operator==(const Json& other) const;
  bool operator!=(const Json& other) const { return !(*this == other); }

 private:
  Kind kind_ = Kind::Null;
  union {
    bool bool_;
    std::int64_t integer_ = 0;
    std::uint64_t unsigned_;
    double double_;
  };
  std::string string_;
  Array items_;
  Object members_;
};

struct Json::Member {
  std::string key;
  Json value;
};

inline Json Json::MakeObject(std::initializer_list<Member> members) { return Json(Object(members)); }

// What a value is, in words: "an object", "an array", "a string", "a
// number", "true or false", "null".
std::string JsonKindWords(Json::Kind kind);

// Plain values and lists of them as JSON, for the writers of records (a
// record's own ToJson sits beside it).
inline Json ToJson(const std::string& value) { return Json(value); }
template <class T>
Json ToJson(const std::vector<T>& list) {
  Json out = Json::MakeArray();
  for (const T& v : list) out.PushBack(ToJson(v));
  return out;
}

namespace json_detail {
[[noreturn]] void Mismatch(const char* needed, const Json& value);
template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
}  // namespace json_detail

template <class T>
T Json::Get() const {
  if constexpr (std::is_same_v<T, bool>) {
    return AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    if (kind_ == Kind::Unsigned) return static_cast<T>(unsigned_);
    return static_cast<T>(AsInt64());
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(AsDouble());
  } else if constexpr (std::is_same_v<T, std::string>) {
    return AsString();
  } else if constexpr (json_detail::IsList<T>::value) {
    if (!IsArray()) json_detail::Mismatch("an array", *this);
    T out;
    out.reserve(items_.size());
    for (const Json& item : items_) out.push_back(item.Get<typename T::value_type>());
    return out;
  } else {
    T out{};
    FromJson(*this, out);
    return out;
  }
}

}  // namespace engine
