#pragma once

#include <optional>
#include <vector>

namespace Orvane::ListUtil {

// `length` numbers: start, start + step, ... With `except`, even an empty one, its numbers and all repetitions go.
std::vector<int> NumericList(int length, int start = 0, int step = 1,
                             const std::optional<std::vector<int>>& except = std::nullopt);

inline std::vector<int> NumericArray(int length, int start = 0, int step = 1,
                                     const std::optional<std::vector<int>>& except = std::nullopt) {
  return NumericList(length, start, step, except);
}

}  // namespace Orvane::ListUtil
