#pragma once

#include <string>

namespace Engine {

// A downloaded pack of assets, as it arrived. It is unloaded when the last std::shared_ptr to it goes.
struct AssetBundle {
  std::string url;
  int version = 0;
  std::string bytes;
};

}  // namespace Engine
