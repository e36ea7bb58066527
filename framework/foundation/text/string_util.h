#pragma once

#include <optional>
#include <ranges>

#include "engine/core/format.h"

// Puts texts together in one reused buffer. Each operation takes its values one by one or as one list; a value is
// anything that a composite format takes, or an optional one, which adds nothing when absent. Main thread only.
namespace Orvane::StringUtil {
namespace Detail {

template <class T>
concept List = std::ranges::range<T> && !std::is_convertible_v<T, std::string_view>;

using Values = std::vector<Engine::FormatArgument>;

template <class T>
void Gather(Values& values, const T& value) {
  if constexpr (List<T>) {
    for (const auto& item : value) Gather(values, item);
  } else if constexpr (requires { value.has_value(); }) {
    value ? Gather(values, *value) : Gather(values, "");
  } else {
    values.emplace_back(value);
  }
}

Values ValuesOf(const auto&... given) {
  Values values;
  (Gather(values, given), ...);
  return values;
}

std::string Join(std::string_view separator, const Values& values);
std::string Combine(const Values& values);

}  // namespace Detail

// Empty without arguments.
std::string Format(std::string_view format, const auto&... args) {
  const Detail::Values values = Detail::ValuesOf(args...);
  return values.empty() ? "" : Engine::FormatList(format, values);
}

std::string Concat(const auto&... args) { return Detail::Join("", Detail::ValuesOf(args...)); }

std::string Join(std::string_view separator, const auto&... args) {
  return Detail::Join(separator, Detail::ValuesOf(args...));
}

// Joins with "/", passing over empty values only at the start.
std::string Combine(const auto&... values) { return Detail::Combine(Detail::ValuesOf(values...)); }

}  // namespace Orvane::StringUtil
