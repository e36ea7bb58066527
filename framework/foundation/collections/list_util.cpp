/*
 * Builds evenly stepped number lists, optionally filtered through a hash set.
 */
#include "framework/foundation/collections/list_util.h"

#include <unordered_set>

namespace Orvane::ListUtil {

std::vector<int> NumericList(int length, int start, int step, const std::optional<std::vector<int>>& except) {
  std::unordered_set<int> leftOut;
  if (except) leftOut.insert(except->begin(), except->end());
  std::vector<int> numbers;
  for (int i = 0; i < length; ++i) {
    const int number = static_cast<int>(start + static_cast<long long>(step) * i);
    // A successful insert also records the number, so repeats fail later: start 5, step 0 and an
    // empty `except` give {5}.
    if (!except || leftOut.insert(number).second) numbers.push_back(number);
  }
  return numbers;
}

}  // namespace Orvane::ListUtil
