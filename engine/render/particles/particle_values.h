#pragma once

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace Engine {

// A number that each particle draws for itself; in data, one number or [least, most].
struct Spread {
  Spread(float value = 0) : least(value), most(value) {}

  void Read(const DataNode& node) {
    const auto ends = ReadValue<Vector2>(node);
    least = ends.x;
    most = ends.y;
  }

  float Draw(RandomSource& random) const { return Lerp(least, most, static_cast<float>(random.NextUnit())); }

  float least, most;
};

// The value at `fraction` along keys that are evenly spaced from 0 to 1.
template <class T>
T Sample(const std::vector<T>& keys, float fraction, const T& withoutKeys) {
  if (keys.empty()) return withoutKeys;
  const float at = Clamp01(fraction) * static_cast<float>(keys.size() - 1);
  const auto before = static_cast<size_t>(at);
  return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], at - static_cast<float>(before));
}

}  // namespace Engine
