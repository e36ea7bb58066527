#pragma once

#include <string>
#include <vector>

#include "framework/foundation/singletons/singleton_so.h"

namespace Orvane {

// How one scene is entered and left.
struct SceneInfo {
  static void Describe(Engine::Fields<SceneInfo>& fields);

  std::string ToString() const;

  std::string name;         // what the game calls it
  std::string sceneName;    // what the engine loads
  bool canGoBack = false;   // with no screen open, the back key leads to `backScene`
  std::string backScene;    // a `name`
  bool useLoading = false;  // it is entered behind the curtain
};

// The scene table.
class SceneInfos : public SingletonSO<SceneInfos> {
 public:
  static void Describe(Engine::Fields<SceneInfos>& fields);

  // Both are null when there is no such row.
  const SceneInfo* operator[](std::string_view name) const;
  const SceneInfo* titleSceneInfo() const { return (*this)[titleSceneType]; }

  std::vector<SceneInfo> scenes;
  std::string titleSceneType;
};

}  // namespace Orvane
