#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/enum_names.h"

namespace Engine {

// One argument of a composite format: a number, a text, "True" or "False", an enum's member name, or anything with a
// ToString().
class FormatArgument {
 public:
  template <class T>
  FormatArgument(const T& value) : value_(Convert(value)) {}

  std::string Text(std::string_view numberPattern = {}) const;

 private:
  using Value = std::variant<int64_t, uint64_t, float, double, std::string>;

  template <class T>
  static Value Convert(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
      return std::string(1, value);
    } else if constexpr (std::is_enum_v<T>) {
      const std::string_view name = EnumName(value);
      return name.empty() ? Value(static_cast<int64_t>(value)) : Value(std::string(name));
    } else if constexpr (std::is_integral_v<T>) {
      return std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return value;
    } else if constexpr (requires { value.ToString(); }) {
      return value.ToString();
    } else {
      return std::string(value);
    }
  }

  Value value_;
};

// Fills in "{index[,width][:pattern]}"; see NumberText for the patterns. "{{" and "}}" are single braces. A format
// with a missing argument or a stray brace comes back as it stands.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
  return FormatList(format, std::array<FormatArgument, sizeof...(Args)>{arguments...});
}

}  // namespace Engine
