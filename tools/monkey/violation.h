#pragma once

#include <stdexcept>

#include "engine/core/format.h"

// Something that must always be true is not.
class Violation : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

template <class... Args>
void Require(bool holds, std::string_view otherwise, const Args&... arguments) {
  if (!holds) throw Violation(Engine::Format(otherwise, arguments...));
}
