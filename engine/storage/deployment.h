#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The keys, ids and hosts that differ from one deployment to the next: "deployment.json" among the assets, one object
// of texts. They are never logged.
class Deployment {
 public:
  // `fallback` when the file, or this name in it, is absent.
  static std::string Setting(std::string_view name, std::string_view fallback = {});

  // Throws std::runtime_error, with a message that a player can act on, when the file is there but cannot be read:
  // the game cannot start without its settings, and a half-started one would fail at every turn.
  static void Check(const std::vector<std::string>& requiredSettings);
};

}  // namespace Engine
