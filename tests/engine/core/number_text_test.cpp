// The portable number text (the browser build's path) must write and read
// exactly what the standard library does, or a script would print other
// state lines there and a recording would replay other frames.
#include "engine/core/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

template <class T>
std::string LibraryText(T value) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(ec, std::errc());
  return std::string(buffer, end);
}

template <class T>
std::vector<T> Samples(std::uint64_t seed) {
  std::vector<T> out = {0.0f,
                        1.0f,
                        0.1f,
                        1.0f / 60.0f,
                        0.5f,
                        1003.0f,
                        123456.0f,
                        1e-7f,
                        3.0e7f,
                        -2.75f,
                        std::numeric_limits<T>::min(),
                        std::numeric_limits<T>::max(),
                        std::numeric_limits<T>::denorm_min(),
                        std::numeric_limits<T>::epsilon()};
  // Powers of two, where the values that read back lie unevenly around the value.
  for (int e = -60; e <= 80; ++e) out.push_back(std::ldexp(static_cast<T>(1), e));
  // Whole numbers near the end of exact integers, and screen pixels.
  for (int i = 0; i < 200; ++i) out.push_back(static_cast<T>(i) * static_cast<T>(0.25) + static_cast<T>(540));
  out.push_back(static_cast<T>(9007199254740993.0));
  out.push_back(static_cast<T>(123456789012345678901.0));
  std::mt19937_64 random(seed);
  using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
  while (out.size() < 20000) {
    const T v = std::bit_cast<T>(static_cast<Bits>(random()));
    if (std::isfinite(v)) out.push_back(v);
  }
  // And values of the size the game writes: frame times, world positions.
  std::uniform_real_distribution<double> small(-2000, 2000);
  for (int i = 0; i < 5000; ++i) out.push_back(static_cast<T>(small(random)));
  return out;
}

template <class T>
void ExpectSameTextAsLibrary(std::uint64_t seed) {
  int mismatches = 0;
  for (const T v : Samples<T>(seed)) {
    const std::string portable = engine::portable::ShortestText(v);
    if (portable != LibraryText(v) && ++mismatches <= 5) ADD_FAILURE() << portable << " vs " << LibraryText(v);
    T back = 0;
    ASSERT_TRUE(engine::portable::ReadNumber(portable, back)) << portable;
    EXPECT_EQ(back, v) << portable;
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(NumberText, PortableShortestTextIsTheLibrarys) {
  ExpectSameTextAsLibrary<double>(7);
  ExpectSameTextAsLibrary<float>(8);
  EXPECT_EQ(engine::portable::ShortestText(-0.0), "-0");
  EXPECT_EQ(engine::portable::ShortestText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(engine::ShortestText(0.1f), "0.1");  // a float's own shortest text, not its double's
}

TEST(NumberText, PortableReadingAcceptsWhatTheLibraryAccepts) {
  const std::vector<std::string> texts = {
      "0",       "-0",     "1.5",    "-2.25", ".5",  "5.",    "1e3", "1E-3", "2e+2",     "007",
      "1e400",   "1e-400", "inf",    "-INF",  "nan", "",      "-",   "+1",   " 1",       "1 ",
      "0x10",    "1e",     "1e+",    "e5",    ".",   "1.2.3", "--1", "1,5",  "4.9e-324", "1.7976931348623157e308",
      "1.8e308", "3.4e38", "3.5e38", "1e-46"};
  for (const std::string& text : texts) {
    for (const bool asFloat : {false, true}) {
      double library = -7, portable = -7;
      bool libraryOk = false, portableOk = false;
      if (asFloat) {
        float a = -7, b = -7;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), a);
        libraryOk = ec == std::errc() && ptr == text.data() + text.size();
        portableOk = engine::portable::ReadNumber(text, b);
        library = a;
        portable = b;
      } else {
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), library);
        libraryOk = ec == std::errc() && ptr == text.data() + text.size();
        portableOk = engine::portable::ReadNumber(text, portable);
      }
      EXPECT_EQ(portableOk, libraryOk) << "'" << text << "' as " << (asFloat ? "float" : "double");
      if (libraryOk && portableOk && !std::isnan(library)) {
        EXPECT_EQ(portable, library) << "'" << text << "'";
      }
    }
  }
}

// The portable reader rounds exactly as the library does where rounding is
// hardest: halfway between two values, next to the ends of the range, past
// the last digit that can matter, and on texts of many digits anywhere in it.
TEST(NumberText, PortableReadingRoundsAsTheLibraryAtTheEdges) {
  std::vector<std::string> texts = {
      "9007199254740993",
      "9007199254740993.0000000000000000001",
      "9007199254740995",
      "2.4703282292062328e-324",
      "2.4703282292062327e-324",
      "2.4703282292062327208828e-324",
      "2.2250738585072011e-308",
      "2.2250738585072012e-308",
      "1.7976931348623158e308",
      "1.7976931348623159e308",
      "0.1",
      "1e23",
      "8.589973e9",
      "1.00000005960464477539062",
      "1.00000005960464477539063",
      "1.4e-45",
      "7e-46",
      "3.4028235e38",
      "3.40282356e38",
      "1e-320",
      "123456789012345678901234567890e-330",
      std::string("0.") + std::string(400, '0') + "1e400",
      "1." + std::string(900, '0') + "1",
      "4503599627370496.5" + std::string(800, '0') + "1",
      "4503599627370496.5" + std::string(800, '0'),
  };
  std::mt19937_64 bits(20270102);
  for (int i = 0; i < 3000; ++i) {
    std::string text = std::to_string(bits() % 1000000000000000000ull) + std::to_string(bits() % 10000000);
    text.insert(1 + bits() % (text.size() - 1), ".");
    text += "e" + std::to_string(static_cast<int>(bits() % 660) - 340);
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    double library = 0, portable = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), library);
    const bool libraryOk = ec == std::errc() && ptr == text.data() + text.size();
    EXPECT_EQ(engine::portable::ReadNumber(text, portable), libraryOk) << text;
    if (libraryOk) {
      EXPECT_EQ(portable, library) << text;
    }
    float libraryFloat = 0, portableFloat = 0;
    const auto [fptr, fec] = std::from_chars(text.data(), text.data() + text.size(), libraryFloat);
    const bool floatOk = fec == std::errc() && fptr == text.data() + text.size();
    EXPECT_EQ(engine::portable::ReadNumber(text, portableFloat), floatOk) << text;
    if (floatOk) {
      EXPECT_EQ(portableFloat, libraryFloat) << text;
    }
  }
}

}  // namespace
