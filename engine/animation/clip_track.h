#pragma once

#include <string>
#include <vector>

#include "engine/core/data_node.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Engine {

// The keys of one property of one object. Its name in data is "[+|*][Component:]property[.channel]", where "+" adds to
// the rest pose and "*" multiplies it. The properties are position, rotation, scale (all local), active, and the
// number, vector and colour fields that components declare.
struct ClipTrack {
  enum class Mode { Set, Add, Multiply };
  static constexpr int kAllChannels = -1;

  struct Key {
    float time;
    Vector4 value;
    Ease ease;  // of the way from the key before
  };

  // `node` is the list of keys, each [time, value] or [time, value, ease].
  static ClipTrack Read(std::string path, const DataNode& node, Ease defaultEase);

  // Changes `value`, which begins as the rest pose.
  void Apply(float time, Vector4& value) const;

  std::string path;
  std::string component;  // empty for the first that has the field
  std::string property;
  int channel = kAllChannels;
  Mode mode = Mode::Set;
  std::vector<Key> keys;
};

}  // namespace Engine
