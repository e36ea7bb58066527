#pragma once

#include <vector>

#include "engine/core/callback.h"

// Collects what a service answers, so that a test sees an answer too many as well as one too few.
template <class Value>
struct Answers : std::vector<Value> {
  template <class Argument>
  operator Engine::Callback<Argument>() {
    return {Engine::Owner::Process(), [this](Argument argument) { this->push_back(Keep(argument)); }};
  }

 private:
  // A pointer is good only during the call, so Value is then a std::optional.
  template <class Pointee>
  static Value Keep(const Pointee* pointer) {
    return pointer ? Value(*pointer) : Value();
  }
  static Value Keep(const Value& value) { return value; }
};
