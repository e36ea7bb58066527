/*
 * Hashes each given text on its own and joins the results with XOR into one signed key.
 */
#include "framework/services/achievement/achieve_util.h"

#include <cstdint>

#include "framework/foundation/text/utf16.h"

namespace Orvane::Achievement::AchieveUtil {
namespace {

// Over UTF-16 units, which feed the two halves in turn.
uint32_t Hash(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  uint32_t halves[] = {5381, 5381};
  // Ends at the terminating zero, which a string may be read at. For "A" the first half becomes
  // 177573 ^ 65 = 177636.
  for (size_t i = 0; units[i] != 0; ++i) halves[i % 2] = halves[i % 2] * 33 ^ units[i];
  return halves[0] + halves[1] * 1566083941;
}

}  // namespace

int MakeAchieveItemHash(std::string_view category, std::string_view action, std::string_view name) {
  return static_cast<int>(Hash(category) ^ (action.empty() ? 0 : Hash(action)) ^ (name.empty() ? 0 : Hash(name)));
}

}  // namespace Orvane::Achievement::AchieveUtil
