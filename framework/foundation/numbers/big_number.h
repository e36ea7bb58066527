#pragma once

#include <compare>
#include <string>

#include "framework/foundation/numbers/big_integer.h"

namespace Orvane {

// A decimal number of any length: numBase x 10^numExp, with no trailing zero in the base. Only division is inexact.
//
// Infinity, NaN and a division by zero give the undefined value. It spreads through arithmetic, and every comparison
// with it is false, != included. What would need more than ten million zeros written out throws std::length_error.
class BigNumber {
 public:
  // A quotient has about this many digits.
  static constexpr int DIGITS_RESOLUTION = 20;

  BigNumber() = default;
  BigNumber(BigInteger numBase, BigInteger numExp, bool isUndefinded = false);

  // "-0.25", "1.5e-3". Throws std::invalid_argument.
  explicit BigNumber(std::string_view number);

  // What the double's text says, or else its exact binary value.
  static BigNumber FromDouble(double value, bool useDoubleToString);

  // Whether the double's text is exactly its value.
  static bool IsToStringCorrect(double value) { return FromDouble(value, false) == FromDouble(value, true); }

  bool IsUndefined() const { return isUndefinded_; }
  const BigInteger& numBase() const { return numBase_; }
  const BigInteger& numExp() const { return numExp_; }

  void CopyFrom(const BigNumber& value) { *this = value; }

  // "700", "2.5", "-.005" or "undefined".
  std::string ToString() const;

  BigNumber operator+(const BigNumber& other) const;
  BigNumber operator-(const BigNumber& other) const;
  BigNumber operator*(const BigNumber& other) const;
  // Cuts off towards zero.
  BigNumber operator/(const BigNumber& other) const;

  bool operator==(const BigNumber& other) const;
  bool operator!=(const BigNumber& other) const { return IsComparableTo(other) && !(*this == other); }
  std::partial_ordering operator<=>(const BigNumber& other) const;

  bool Equals(const BigNumber& other) const { return *this == other; }
  size_t GetHashCode() const;

 private:
  static BigNumber Undefined() { return {0, 0, true}; }

  bool IsComparableTo(const BigNumber& other) const { return !isUndefinded_ && !other.isUndefinded_; }
  void Simplify();

  BigInteger numBase_;
  BigInteger numExp_;
  bool isUndefinded_ = false;
};

}  // namespace Orvane
