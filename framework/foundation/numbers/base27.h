#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane {

// Writes numbers with the characters of an alphabet as their digits. Its length, whatever that is, is the base.
class Base27 {
 public:
  // Throws std::invalid_argument for fewer than two characters.
  explicit Base27(std::string_view chars);

  // Throws std::out_of_range for a negative number.
  std::string Encode(int64_t num) const;

  // Throws FormatException for a character outside the alphabet, or a number beyond 63 bits.
  int64_t Decode(std::string_view str) const;

 private:
  std::u16string chars_;
};

}  // namespace Orvane
