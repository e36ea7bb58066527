// Composite formats, "{0,-8:0.00}", as authored texts and language packs hold them, with numbers and texts to fill
// in. The input is the format, then its arguments, each after a zero byte.

#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"

using namespace Engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> parts =
      Split(std::string_view(reinterpret_cast<const char*>(data), size), std::string_view("\0", 1));
  std::vector<FormatArgument> arguments;
  for (size_t i = 1; i < parts.size(); ++i) {
    if (const auto whole = ParseInt64(parts[i])) {
      arguments.emplace_back(*whole);
    } else if (const auto real = ParseDouble(parts[i])) {
      arguments.emplace_back(*real);
    } else {
      arguments.emplace_back(std::string(parts[i]));
    }
  }
  FormatList(parts.front(), arguments);
  // Patterns alone, on numbers of every kind that the game formats.
  for (const double number : {0.0, -1.5, 123456.789, 1e300, -1e-300}) NumberText(number, parts.front());
  for (const int64_t number : {int64_t{0}, int64_t{-42}, INT64_MIN, INT64_MAX}) NumberText(number, parts.front());
  NumberText(uint64_t{UINT64_MAX}, parts.front());
  NumberText(3.25f, parts.front());
  return 0;
}
