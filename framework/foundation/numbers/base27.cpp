/*
 * Converts between non-negative integers and text in a positional system whose digits are the
 * alphabet's UTF-16 units, the first standing for zero.
 */
#include "framework/foundation/numbers/base27.h"

#include <limits>

#include "framework/foundation/exceptions.h"
#include "framework/foundation/text/utf16.h"

namespace Orvane {

Base27::Base27(std::string_view chars) : chars_(ToUtf16(chars)) {
  if (chars_.size() < 2) throw std::invalid_argument("An alphabet needs at least two characters.");
}

std::string Base27::Encode(int64_t num) const {
  if (num < 0) throw std::out_of_range("A negative number cannot be encoded.");
  std::u16string digits;
  // Remainders come lowest digit first, so each goes in front. The body runs once even for 0; with
  // the alphabet "AB", 5 becomes "BAB".
  do {
    digits.insert(digits.begin(), chars_[num % std::ssize(chars_)]);
    num /= std::ssize(chars_);
  } while (num > 0);
  return ToUtf8(digits);
}

int64_t Base27::Decode(std::string_view str) const {
  int64_t number = 0;
  for (const char16_t character : ToUtf16(str)) {
    const size_t index = chars_.find(character);
    if (index == chars_.npos) throw FormatException("The text has a character that is not in the alphabet.");
    const auto digit = static_cast<int64_t>(index);
    // Tested before multiplying, because signed overflow is undefined. Empty text skips the loop
    // and decodes to 0.
    if (number > (std::numeric_limits<int64_t>::max() - digit) / std::ssize(chars_)) {
      throw FormatException("The encoded number is too large.");
    }
    number = number * std::ssize(chars_) + digit;
  }
  return number;
}

}  // namespace Orvane
