/*
 * Converts between decimal digits and binary floating point, settling the rounding with exact
 * whole-number arithmetic. ExactDigits writes out a double's full decimal value and Rounded
 * shortens such digits to a count. The other direction makes a floating-point guess, then compares
 * the decimal exactly with the halfway points to the guess's neighbours and steps until it lies
 * between them. The exponent in Digits is the power of ten of the first digit, so 1234 with
 * exponent 3 means 1234.
 */
#include "engine/core/exact_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace engine::exact_decimal {
namespace {

// A whole number in base 10^9, lowest limb first, no high zero limbs.
class Big {
 public:
  static constexpr std::uint32_t kBase = 1000000000;

  explicit Big(std::uint64_t n = 0) {
    while (n > 0) {
      limbs_.push_back(static_cast<std::uint32_t>(n % kBase));
      n /= kBase;
    }
  }
  // Cuts groups of nine from the end: 1234567890123 becomes the limbs 567890123 and 1234. Leading
  // zeros can leave high zero limbs, which Trim must drop because Compare goes by limb count
  // first.
  static Big OfDigits(std::string_view digits) {
    Big b;
    for (std::size_t end = digits.size(); end > 0;) {
      const std::size_t start = end >= 9 ? end - 9 : 0;
      std::uint32_t limb = 0;
      for (std::size_t i = start; i < end; ++i) limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
      b.limbs_.push_back(limb);
      end = start;
    }
    b.Trim();
    return b;
  }

  void Multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
      // A limb below 10^9 times a 32-bit factor, plus carry, stays under 2^63, so this cannot
      // overflow.
      const std::uint64_t v = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(v % kBase);
      carry = v / kBase;
    }
    // The carry can exceed 10^9 and then needs two new limbs.
    while (carry > 0) {
      limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }
  void MultiplyPowerOf5(std::int64_t n) {
    // 5^13 is the largest power of five that fits in 32 bits.
    for (; n >= 13; n -= 13) Multiply(1220703125);  // 5^13
    std::uint32_t rest = 1;
    for (; n > 0; --n) rest *= 5;
    Multiply(rest);
  }
  void MultiplyPowerOf2(std::int64_t n) {
    for (; n >= 29; n -= 29) Multiply(1u << 29);
    Multiply(1u << n);
  }

  int Compare(const Big& other) const {
    if (limbs_.size() != other.limbs_.size()) return limbs_.size() < other.limbs_.size() ? -1 : 1;
    for (std::size_t i = limbs_.size(); i-- > 0;)
      if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
    return 0;
  }

  std::string Text() const {
    if (limbs_.empty()) return "0";
    std::string out = std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string part = std::to_string(limbs_[i]);
      // Every limb but the highest stands for nine digits, so its leading zeros must be written:
      // limbs 5 and 1 read 1000000005.
      out.append(9 - part.size(), '0');
      out += part;
    }
    return out;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

// A finite binary value as mantissa times a power of two.
struct Binary {
  std::uint64_t mantissa = 0;
  int exponent = 0;
};

template <class T>
struct Format;
template <>
struct Format<double> {
  using Bits = std::uint64_t;
  static constexpr int kMantissaBits = 52;
  // 1023 + 52: for 1.0 the stored exponent is 1023 and the mantissa 2^52, giving 2^52 x 2^-52.
  static constexpr int kBias = 1075;  // exponent of the lowest mantissa bit
};
template <>
struct Format<float> {
  using Bits = std::uint32_t;
  static constexpr int kMantissaBits = 23;
  static constexpr int kBias = 150;
};

template <class T>
Binary Decompose(T value) {
  using F = Format<T>;
  typename F::Bits bits;
  std::memcpy(&bits, &value, sizeof bits);
  const std::uint64_t fraction = bits & ((typename F::Bits{1} << F::kMantissaBits) - 1);
  const int stored =
      static_cast<int>((bits >> F::kMantissaBits) & ((1u << (8 * sizeof(T) - 1 - F::kMantissaBits)) - 1));
  // Subnormals and zero have no implicit top bit and share the exponent of stored value 1. The
  // sign bit is masked off above, so a negative value yields its magnitude.
  if (stored == 0) return {fraction, 1 - F::kBias};
  return {fraction | (std::uint64_t{1} << F::kMantissaBits), stored - F::kBias};
}

// `digits` x 10^`power` (the value of the last digit) against m x 2^e:
// negative, zero or positive as the decimal is below, at or above it.
int CompareExactly(const Big& digits, std::int64_t power, Binary b) {
  // 10^p is 5^p x 2^p, and negative powers move to the other side, so both sides stay whole. For 5
  // x 10^-1 against 1 x 2^-1, the right becomes 1 x 5, the twos cancel, and 5 equals 5.
  Big left = digits;
  Big right(b.mantissa);
  std::int64_t twosLeft = power, twosRight = b.exponent;
  if (power >= 0)
    left.MultiplyPowerOf5(power);
  else
    right.MultiplyPowerOf5(-power);
  if (twosLeft > twosRight)
    left.MultiplyPowerOf2(twosLeft - twosRight);
  else
    right.MultiplyPowerOf2(twosRight - twosLeft);
  return left.Compare(right);
}

// Halfway between two neighbouring values, in twice as fine steps.
Binary Midpoint(Binary low, Binary high) {
  // Neighbours on either side of a power of two differ in exponent, so both are brought to the
  // lower one. Halving is done by the exponent: 3 and 4 give 7 x 2^-1, which is 3.5.
  const int e = std::min(low.exponent, high.exponent);
  const std::uint64_t a = low.mantissa << (low.exponent - e);
  const std::uint64_t b = high.mantissa << (high.exponent - e);
  return {a + b, e - 1};
}

// 10^n for a first guess; near the ends of the range it may be off by a
// few steps, which the exact comparison mends.
double PowerOfTen(std::int64_t n) {
  // 10^22 is the largest power of ten a double holds exactly.
  static constexpr double kExact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  double result = 1;
  const bool down = n < 0;
  std::int64_t left = down ? -n : n;
  for (; left > 22; left -= 22) result *= 1e22;
  result *= kExact[left];
  return down ? 1 / result : result;
}

template <class T>
bool Nearest(const Digits& in, T& out) {
  using Limits = std::numeric_limits<T>;
  if (in.digits.empty()) {
    out = 0;
    return true;
  }
  // Past 800 digits only whether any further one is non-zero can matter: no
  // halfway point between two values has that many.
  constexpr std::size_t kKept = 800;
  std::string kept = in.digits.substr(0, kKept);
  // The extra 1 keeps a cut-off tail from looking like an exact tie.
  if (in.digits.size() > kKept && in.digits.find_first_not_of('0', kKept) != std::string::npos) kept.push_back('1');
  // These early exits bound the size of the big numbers below. They rely on the first digit being
  // non-zero.
  if (in.exponent > Limits::max_exponent10 + 1) {
    out = Limits::infinity();
    return false;
  }
  if (in.exponent < Limits::min_exponent10 - Limits::max_digits10 - 2) {
    out = 0;
    return false;
  }
  const std::int64_t power = in.exponent + 1 - static_cast<std::int64_t>(kept.size());  // of the last digit
  const Big exact = Big::OfDigits(kept);

  // A first guess from the leading digits, then step by step to the nearest.
  std::uint64_t lead = 0;
  // Any 19 digits fit in 64 bits.
  const std::size_t leading = std::min<std::size_t>(kept.size(), 19);
  for (std::size_t i = 0; i < leading; ++i) lead = lead * 10 + static_cast<std::uint64_t>(kept[i] - '0');
  const std::int64_t scale = in.exponent + 1 - static_cast<std::int64_t>(leading);
  double guess = static_cast<double>(lead);
  // In one step, 10^340 would overflow and its inverse turn the guess into zero, leaving the loop
  // to climb from there one value at a time.
  if (scale < -300) {
    guess *= PowerOfTen(-300);
    guess *= PowerOfTen(scale + 300);
  } else {
    guess *= PowerOfTen(scale);
  }
  T z = static_cast<T>(guess);
  if (std::isinf(z)) z = Limits::max();
  while (true) {
    const Binary here = Decompose(z);
    Binary above;
    if (z == Limits::max())
      above = {here.mantissa + 1, here.exponent};  // the first value past the range
    else
      above = Decompose(std::nextafter(z, Limits::infinity()));
    // A tie goes to the even mantissa: 9007199254740993 lies midway between two doubles and ends
    // at 9007199254740992. Both neighbours of an odd mantissa are even, so a tie cannot bounce
    // back and forth.
    const bool odd = here.mantissa & 1;
    const int overUpper = CompareExactly(exact, power, Midpoint(here, above));
    if (overUpper > 0 || (overUpper == 0 && odd)) {
      if (z == Limits::max()) {
        out = Limits::infinity();
        return false;
      }
      z = std::nextafter(z, Limits::infinity());
      continue;
    }
    if (z > 0) {
      const Binary below = Decompose(std::nextafter(z, T(0)));
      const int underLower = CompareExactly(exact, power, Midpoint(below, here));
      if (underLower < 0 || (underLower == 0 && odd)) {
        z = std::nextafter(z, T(0));
        continue;
      }
    }
    break;
  }
  out = z;
  // Non-empty digits that end at zero report false, like the early exit for tiny values.
  return z != 0;
}

}  // namespace

Digits ExactDigits(double value) {
  const Binary b = Decompose(value);
  Big n(b.mantissa);
  std::int64_t shift = 0;  // power of ten of the last digit
  if (b.exponent >= 0) {
    n.MultiplyPowerOf2(b.exponent);
  } else {
    // m x 2^-k equals m x 5^k x 10^-k, so the digits stay whole. 0.375 comes out as 375 with
    // exponent -1 once its trailing zeros are stripped.
    n.MultiplyPowerOf5(-b.exponent);
    shift = b.exponent;
  }
  Digits d{n.Text(), 0};
  d.exponent = shift + static_cast<std::int64_t>(d.digits.size()) - 1;
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

Digits Rounded(const Digits& exact, std::size_t count) {
  if (exact.digits.size() <= count) return exact;
  Digits d{exact.digits.substr(0, count), exact.exponent};
  const char next = exact.digits[count];
  const bool beyond = exact.digits.find_first_not_of('0', count + 1) != std::string::npos;
  // Half goes to even unless a later digit is non-zero: to two digits, 125 gives 12, 1251 gives 13
  // and 135 gives 14. The tie test reads the last kept digit, so count must be at least 1.
  const bool up = next > '5' || (next == '5' && (beyond || (d.digits.back() - '0') % 2 == 1));
  if (up) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    // All kept digits were nines: 999 to two digits becomes 10 with the exponent raised from 2 to
    // 3, which is 1000.
    if (i == 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exponent;
    } else {
      ++d.digits[i - 1];
    }
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

bool NearestDouble(const Digits& d, double& out) { return Nearest(d, out); }
bool NearestFloat(const Digits& d, float& out) { return Nearest(d, out); }

}  // namespace engine::exact_decimal
