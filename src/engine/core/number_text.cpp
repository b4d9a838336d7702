#include "engine/core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/exact_decimal.h"

namespace engine {
namespace {

// The library says whether it has the floating-point overloads.
#if defined(__cpp_lib_to_chars)
#define BLOCKFUZE_LIBRARY_FLOAT_CHARS 1
#endif

using Decimal = ShortestDecimal;

Decimal FromDigits(const exact_decimal::Digits& d) { return {d.digits, static_cast<int>(d.exponent)}; }

template <class T>
bool Nearest(const exact_decimal::Digits& d, T& out) {
  if constexpr (std::is_same_v<T, float>)
    return exact_decimal::NearestFloat(d, out);
  else
    return exact_decimal::NearestDouble(d, out);
}

template <class T>
bool ReadsBackAs(const exact_decimal::Digits& d, T value) {
  T back = 0;
  Nearest(d, back);
  return back == value;
}

#if defined(BLOCKFUZE_LIBRARY_FLOAT_CHARS)
// "d.ddde+XX" as the library writes it.
Decimal FromExponentText(const char* text) {
  Decimal d;
  const char* p = text;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  if (*p == 'e') {
    const bool negative = p[1] == '-';
    int e = 0;
    for (p += 2; *p; ++p) e = e * 10 + (*p - '0');
    d.exponent = negative ? -e : e;
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}
#endif

std::string ExponentText(const Decimal& d) {
  const int e = d.exponent < 0 ? -d.exponent : d.exponent;
  // Appended piece by piece: GCC 12 warns falsely about "." + a string.
  std::string out(1, d.digits[0]);
  if (d.digits.size() > 1) {
    out.push_back('.');
    out.append(d.digits, 1);
  }
  out.append(d.exponent < 0 ? "e-" : "e+");
  if (e < 10) out.push_back('0');
  out.append(std::to_string(e));
  return out;
}

template <class T>
std::string FixedText(const Decimal& d, T value) {
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    std::string out = "0.";
    out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    out.append(d.digits);
    return out;
  }
  if (n > d.exponent + 1) {
    std::string out = d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1));
    out.push_back('.');
    out.append(d.digits, static_cast<std::size_t>(d.exponent + 1));
    return out;
  }
  // A whole number: its exact digits (as many as the shortest ones padded
  // with zeros).
  const exact_decimal::Digits exact = exact_decimal::ExactDigits(static_cast<double>(value));
  std::string out = exact.digits;
  out.append(static_cast<std::size_t>(exact.exponent + 1) - out.size(), '0');
  return out;
}

// The shortest digits of a finite `magnitude` > 0 that read back as it: its
// exact digits rounded to ever more places.
template <class T>
Decimal PortableDigits(T magnitude) {
  const exact_decimal::Digits exact = exact_decimal::ExactDigits(static_cast<double>(magnitude));
  for (std::size_t count = 1; count < static_cast<std::size_t>(std::numeric_limits<T>::max_digits10); ++count) {
    const exact_decimal::Digits nearest = exact_decimal::Rounded(exact, count);
    if (ReadsBackAs(nearest, magnitude)) return FromDigits(nearest);
    // Next to a power of two the values that read back lie unevenly around
    // it, so the neighbour on the far side may read back when the nearest
    // does not.
    for (const int step : {-1, 1}) {
      exact_decimal::Digits d = nearest;
      d.digits.append(count - d.digits.size(), '0');  // back to `count` places
      std::size_t i = d.digits.size();
      if (step > 0) {
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) continue;
        ++d.digits[i - 1];
      } else {
        while (i > 0 && d.digits[i - 1] == '0') d.digits[--i] = '9';
        if (i == 0 || (i == 1 && d.digits[0] == '1' && count > 1)) continue;
        --d.digits[i - 1];
      }
      while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
      if (ReadsBackAs(d, magnitude)) return FromDigits(d);
    }
  }
  return FromDigits(exact_decimal::Rounded(exact, std::numeric_limits<T>::max_digits10));
}

template <class T>
std::string PortableShortest(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const std::string sign = value < 0 ? "-" : "";
  const T magnitude = std::fabs(value);
  const Decimal d = PortableDigits(magnitude);
  const std::string fixed = FixedText(d, magnitude);
  const std::string exponent = ExponentText(d);
  return sign + (fixed.size() <= exponent.size() ? fixed : exponent);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != word[i]) return false;
  }
  return true;
}

// [-] (digits [. digits] | . digits) [(e|E) [+|-] digits], or inf, infinity, nan.
bool IsNumberText(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  const std::string_view rest = t.substr(i);
  if (EqualsIgnoringCase(rest, "inf") || EqualsIgnoringCase(rest, "infinity") || EqualsIgnoringCase(rest, "nan"))
    return true;
  std::size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == t.size();
}

template <class T>
bool PortableRead(std::string_view text, T& out) {
  if (!IsNumberText(text)) return false;
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view rest = text.substr(negative ? 1 : 0);
  if (rest.size() >= 3 && (rest[0] == 'n' || rest[0] == 'N')) {
    out = negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
    return true;
  }
  if (rest.size() >= 3 && (rest[0] == 'i' || rest[0] == 'I')) {
    out = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    return true;
  }
  // The significant digits and the power of ten of the first.
  exact_decimal::Digits d;
  std::int64_t beforePoint = 0;  // digits before the point, once the first significant one is seen
  bool point = false;
  std::size_t i = 0;
  for (; i < rest.size() && rest[i] != 'e' && rest[i] != 'E'; ++i) {
    if (rest[i] == '.') {
      point = true;
      continue;
    }
    if (d.digits.empty() && rest[i] == '0') {
      if (point) --beforePoint;  // a zero after the point moves the first digit right
      continue;
    }
    d.digits.push_back(rest[i]);
    if (!point) ++beforePoint;
  }
  std::int64_t power = 0;
  if (i < rest.size()) {
    std::size_t k = i + 1;
    const bool down = rest[k] == '-';
    if (rest[k] == '+' || rest[k] == '-') ++k;
    // Past a million the value is infinite or zero whatever the digits say.
    for (; k < rest.size(); ++k) power = std::min<std::int64_t>(power * 10 + (rest[k] - '0'), 1000000000);
    if (down) power = -power;
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  d.exponent = beforePoint - 1 + power;
  T value = 0;
  // Too large, or so small that nothing of it is left (a subnormal result
  // still reads).
  if (!Nearest(d, value)) return false;
  out = negative ? -value : value;
  return true;
}

template <class T>
std::string Shortest(T value) {
#ifdef BLOCKFUZE_LIBRARY_FLOAT_CHARS
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : PortableShortest(value);
#else
  return PortableShortest(value);
#endif
}

template <class T>
bool Read(std::string_view text, T& out) {
#ifdef BLOCKFUZE_LIBRARY_FLOAT_CHARS
  const char* end = text.data() + text.size();
  T value{};
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return false;
  out = value;
  return true;
#else
  return PortableRead(text, out);
#endif
}

}  // namespace

ShortestDecimal ShortestDigits(double value) {
#ifdef BLOCKFUZE_LIBRARY_FLOAT_CHARS
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific);
  if (ec == std::errc()) {
    *end = '\0';
    return FromExponentText(buffer);
  }
#endif
  return PortableDigits(value);
}

std::string ShortestText(double value) { return Shortest(value); }
std::string ShortestText(float value) { return Shortest(value); }
bool ReadNumber(std::string_view text, double& out) { return Read(text, out); }
bool ReadNumber(std::string_view text, float& out) { return Read(text, out); }

namespace portable {
engine::ShortestDecimal ShortestDigits(double value) { return PortableDigits(value); }
std::string ShortestText(double value) { return PortableShortest(value); }
std::string ShortestText(float value) { return PortableShortest(value); }
bool ReadNumber(std::string_view text, double& out) { return PortableRead(text, out); }
bool ReadNumber(std::string_view text, float& out) { return PortableRead(text, out); }
}  // namespace portable

}  // namespace engine
