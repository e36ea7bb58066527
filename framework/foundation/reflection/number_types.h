#pragma once

#include <typeinfo>

namespace Orvane {

// Calls `visit` with a zero of the built-in number type that `type` names. False when it names none.
bool VisitNumberType(const std::type_info& type, auto visit) {
  const auto tryEach = [&]<class... Numbers>() {
    return ((type == typeid(Numbers) && (visit(Numbers{}), true)) || ...);
  };
  return tryEach.template operator()<int, float, double, long, long long, short, signed char, unsigned, unsigned long,
                                     unsigned long long, unsigned short, unsigned char>();
}

}  // namespace Orvane
