#pragma once

#include <string>

#include "engine/core/fields.h"

namespace Orvane {

// Names a sound of the audio manager. In data it is its three fields, or just the id of an item that the manager
// has, which then supplies the other two.
struct SoundItemInfo {
  static void Describe(Engine::Fields<SoundItemInfo>& fields);
  void Read(const Engine::DataNode& node);

  std::string categoryName;
  std::string itemId;
  bool isMusic = false;
};

}  // namespace Orvane
