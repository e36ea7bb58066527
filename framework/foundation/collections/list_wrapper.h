#pragma once

#include "engine/core/fields.h"

namespace Orvane {

// A list as a field of its own: {"items": [...]}.
template <class T>
struct ListWrapper {
  static void Describe(Engine::Fields<ListWrapper>& fields) { fields.Add("items", &ListWrapper::items); }

  std::vector<T> items;
};

struct IntList : ListWrapper<int> {};
struct FloatList : ListWrapper<float> {};
struct StringList : ListWrapper<std::string> {};
struct Vector2List : ListWrapper<Engine::Vector2> {};
struct Vector3List : ListWrapper<Engine::Vector3> {};

}  // namespace Orvane
