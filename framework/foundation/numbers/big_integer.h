#pragma once

#include <gmpxx.h>

#include <optional>
#include <string_view>

#include "framework/foundation/numbers/big_integer_fwd.h"

// Arithmetic on a BigInteger yields a lazy expression: name the type before keeping a result in `auto` or std::any.
// Its decimal text is get_str().
namespace Orvane {

// Decimal digits with an optional sign and surrounding white space.
std::optional<BigInteger> ParseBigInteger(std::string_view text);

BigInteger BigPower(unsigned long base, unsigned long exponent);

// Of the magnitude, in decimal; 1 for zero.
int DigitCount(const BigInteger& value);

}  // namespace Orvane
