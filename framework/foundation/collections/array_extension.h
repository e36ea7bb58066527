#pragma once

#include "framework/foundation/collections/list_extension.h"

// Helpers for arrays and other lists whose length is not to change.
namespace Orvane::ArrayExtension {

using ListExtension::Choice;
using ListExtension::ElementOf;
using ListExtension::Get;
using ListExtension::Has;
using ListExtension::IsNullOrEmpty;
using ListExtension::Mean;
using ListExtension::Median;
using ListExtension::Shuffle;
using ListExtension::Splice;
using ListExtension::StdDev;
using ListExtension::Variance;

template <class List>
bool Contains(const List& list, const ElementOf<List>& item) {
  return Has(list, item);
}

// Neither has an element that the other lacks; order and repetitions do not matter.
bool SimilarTo(const auto& list1, const auto& list2) {
  return std::ranges::all_of(list1, [&](const auto& item) { return Has(list2, item); }) &&
         std::ranges::all_of(list2, [&](const auto& item) { return Has(list1, item); });
}

// Looks at `count` elements from `startIndex` on, or at all the rest when that is negative. -1 when none is the item.
template <class List>
int IndexOf(const List& list, const ElementOf<List>& item, int startIndex = 0, int count = -1) {
  for (int i = startIndex; i >= 0 && i < std::ssize(list) && i - startIndex != count; ++i) {
    if (list[i] == item) return i;
  }
  return -1;
}

// The same, backwards.
template <class List>
int LastIndexOf(const List& list, const ElementOf<List>& item, int startIndex, int count = -1) {
  for (int i = startIndex; i >= 0 && i < std::ssize(list) && startIndex - i != count; --i) {
    if (list[i] == item) return i;
  }
  return -1;
}

std::string Join(const auto& list, std::string_view separator) {
  std::string joined;
  for (const std::string& text : ListExtension::ToStringArray(list)) joined.append(separator).append(text);
  return joined.erase(0, separator.size());
}

template <class List>
std::vector<ElementOf<List>> Concat(const List& list, const auto& append) {
  std::vector<ElementOf<List>> both(std::begin(list), std::end(list));
  both.insert(both.end(), std::begin(append), std::end(append));
  return both;
}

// A longer copy; `list` stays as it is.
template <class List>
[[nodiscard]] std::vector<ElementOf<List>> Add(const List& list, const ElementOf<List>& item) {
  return Concat(list, std::span(&item, 1));
}

template <class List>
void Fill(List& list, const ElementOf<List>& item) {
  std::ranges::fill(list, item);
}

}  // namespace Orvane::ArrayExtension
