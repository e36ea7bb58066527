#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The keys, ids and hosts that differ from one deployment to the next: "deployment.json" among the assets, one object
// of texts. They are never logged.
class Deployment {
 public:
  // `fallback` when the file, or this name in it, is absent.
  static std::string Setting(std::string_view name, std::string_view fallback = {});
};

}  // namespace Engine
