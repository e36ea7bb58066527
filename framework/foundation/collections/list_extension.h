#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "framework/foundation/math/math_util.h"
#include "framework/foundation/text/parse.h"

// Helpers for any list that can be indexed. Random picks come from the engine's source.
namespace Orvane::ListExtension {

template <class List>
using ElementOf = std::ranges::range_value_t<List>;

bool IsNullOrEmpty(const auto& list) { return std::empty(list); }

template <class List>
bool Has(const List& list, const ElementOf<List>& item) {
  return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

// The type's default for an empty list.
template <class List>
ElementOf<List> Choice(const List& list) {
  if (std::empty(list)) return {};
  return list[Engine::Random::Range(0, static_cast<int>(std::size(list)))];
}

// Wraps around, so -1 is the last element. Throws std::out_of_range for an empty list.
decltype(auto) Get(auto& list, int index) {
  const auto count = std::ssize(list);
  if (count == 0) throw std::out_of_range("An empty list has no element to wrap around to.");
  return list[(index % count + count) % count];
}

// Does nothing when an index lies outside the list.
void Swap(auto& list, int srcIndex, int dstIndex) {
  if (std::min(srcIndex, dstIndex) < 0 || std::max(srcIndex, dstIndex) >= std::ssize(list)) return;
  std::iter_swap(std::begin(list) + srcIndex, std::begin(list) + dstIndex);
}

void Shuffle(auto& list) {
  const int count = static_cast<int>(std::size(list));
  for (int i = 0; i < count - 1; ++i) Swap(list, i, Engine::Random::Range(i, count));
}

// Goes by index, so `action` may change the list.
void ForEach(auto& list, auto action) {
  for (size_t i = 0; i < std::size(list); ++i) action(list[i]);
}

// Up to `count` elements from `offset` on.
template <class List>
std::vector<ElementOf<List>> Splice(const List& list, int offset, int count) {
  const auto first = std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(list));
  const auto length = std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list) - first);
  return {std::begin(list) + first, std::begin(list) + first + length};
}

// Copies each element through its Clone(), where it has one.
template <class List>
std::vector<ElementOf<List>> Clone(const List& list) {
  std::vector<ElementOf<List>> copies;
  for (const auto& item : list) {
    if constexpr (requires { item->Clone(); }) {
      copies.push_back(item->Clone());
    } else if constexpr (requires { item.Clone(); }) {
      copies.push_back(item.Clone());
    } else {
      copies.push_back(item);
    }
  }
  return copies;
}

template <class List>
std::vector<std::string> ToStringArray(const List& list) {
  std::vector<std::string> texts;
  for (const ElementOf<List>& item : list) texts.push_back(Engine::FormatArgument(item).Text());
  return texts;
}

// Both read each element's text, and throw FormatException when it is not such a number.
std::vector<int> ToIntArray(const auto& list) {
  std::vector<int> numbers;
  for (const std::string& text : ToStringArray(list)) numbers.push_back(RequireInt(text));
  return numbers;
}
std::vector<float> ToFloatArray(const auto& list) {
  std::vector<float> numbers;
  for (const std::string& text : ToStringArray(list)) numbers.push_back(RequireFloat(text));
  return numbers;
}

using MathUtil::Mean;
using MathUtil::Median;
using MathUtil::StdDev;
using MathUtil::Variance;

}  // namespace Orvane::ListExtension
