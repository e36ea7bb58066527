/*
 * Lookups for map types that never insert a missing key, as operator[] would.
 */
#pragma once

#include "engine/core/format.h"

namespace Orvane::DictionaryExtension {

bool IsNullOrEmpty(const auto& dict) { return dict.empty(); }

// True only when the key's value has a text that is not empty.
template <class Dict>
bool Has(const Dict& dict, const typename Dict::key_type& key) {
  using Value = typename Dict::mapped_type;
  const auto found = dict.find(key);
  if (found == dict.end()) return false;
  // Chosen at compile time. A value type with neither a string conversion nor ToString() takes the
  // other branch, where the key alone decides. Text types fail on empty text even when the key
  // exists.
  if constexpr (std::is_convertible_v<Value, std::string_view> || requires(Value value) { value.ToString(); }) {
    return !Engine::FormatArgument(found->second).Text().empty();
  } else {
    return true;
  }
}

template <class Dict>
typename Dict::mapped_type Get(const Dict& dict, const typename Dict::key_type& key,
                               const typename Dict::mapped_type& defaultValue = {}) {
  const auto found = dict.find(key);
  return found == dict.end() ? defaultValue : found->second;
}

}  // namespace Orvane::DictionaryExtension
