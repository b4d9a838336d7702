#include "engine/core/number_text.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// The library says whether it has the floating-point overloads.
#if defined(__cpp_lib_to_chars)
#define BLOCKFUZE_LIBRARY_FLOAT_CHARS 1
#endif

template <class T>
T ReadBack(const char* text) {
  if constexpr (std::is_same_v<T, float>)
    return std::strtof(text, nullptr);
  else
    return std::strtod(text, nullptr);
}

using Decimal = ShortestDecimal;

// "d.ddde+XX" as printf writes it.
Decimal FromExponentText(const char* text) {
  Decimal d;
  const char* p = text;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  if (*p == 'e') d.exponent = std::atoi(p + 1);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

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
  // A whole number: its exact digits, as printf's %f would write them (of
  // the same length as the shortest digits padded with zeros).
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
  return buffer;
}

// The candidate of `digits` (an integer) times ten to `power` reads back as `value`.
template <class T>
bool ReadsBackAs(std::uint64_t digits, int power, T value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%llue%d", static_cast<unsigned long long>(digits), power);
  return ReadBack<T>(buffer) == value;
}

// The shortest digits of a finite `magnitude` > 0 that read back as it.
template <class T>
Decimal PortableDigits(T magnitude) {
  char buffer[64];
  for (int precision = 1; precision <= std::numeric_limits<T>::max_digits10; ++precision) {
    // printf rounds the exact binary value to the nearest decimal of this many digits.
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(magnitude));
    Decimal d = FromExponentText(buffer);
    bool found = ReadBack<T>(buffer) == magnitude;
    if (!found) {
      // Next to a power of two the values that read back lie unevenly
      // around it, so the neighbour on the far side may read back when the
      // nearest does not.
      std::string all(buffer, 1);
      for (const char* p = buffer + 2; *p && *p != 'e'; ++p) all.push_back(*p);
      const std::uint64_t nearest = std::strtoull(all.c_str(), nullptr, 10);
      const int power = d.exponent - (precision - 1);
      for (const std::uint64_t candidate : {nearest - 1, nearest + 1}) {
        if (!ReadsBackAs(candidate, power, magnitude)) continue;
        const std::string text = std::to_string(candidate);
        d.digits = text;
        d.exponent = power + static_cast<int>(text.size()) - 1;
        while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
        found = true;
        break;
      }
    }
    if (found) return d;
  }
  std::snprintf(buffer, sizeof buffer, "%.*e", std::numeric_limits<T>::max_digits10 - 1,
                static_cast<double>(magnitude));
  return FromExponentText(buffer);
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
  const std::string copy(text);
  errno = 0;
  const T value = ReadBack<T>(copy.c_str());
  // Too large, or so small that nothing of it is left (a subnormal result
  // still reads).
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
  out = value;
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
