/*
 * Adds parsing, powers and digit counting to GMP's integers.
 */
#include "framework/foundation/numbers/big_integer.h"

#include "engine/core/text.h"

namespace Orvane {

std::optional<BigInteger> ParseBigInteger(std::string_view text) {
  text = Engine::Trim(text);
  const bool isNegative = text.starts_with('-');
  if (isNegative || text.starts_with('+')) text.remove_prefix(1);
  // One sign has been removed, so "+-5" fails here. The check also keeps the GMP constructor below
  // from throwing on malformed text.
  if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
  const BigInteger magnitude(std::string(text), 10);
  return isNegative ? BigInteger(-magnitude) : magnitude;
}

BigInteger BigPower(unsigned long base, unsigned long exponent) {
  BigInteger power;
  mpz_ui_pow_ui(power.get_mpz_t(), base, exponent);
  return power;
}

// The text of a negative value includes its minus sign: "-120" has four characters but three
// digits.
int DigitCount(const BigInteger& value) { return static_cast<int>(value.get_str().size()) - (value < 0 ? 1 : 0); }

}  // namespace Orvane
