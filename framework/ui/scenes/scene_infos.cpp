/*
 * Holds the table of scenes and finds a row by the name that the game uses, not by the one the
 * engine loads. The title scene is found through the same lookup.
 */
#include "framework/ui/scenes/scene_infos.h"

#include <algorithm>

#include "engine/core/format.h"

namespace Orvane {

using namespace Engine;

void SceneInfo::Describe(Fields<SceneInfo>& fields) {
  fields.Add("name", &SceneInfo::name)
      .Add("sceneName", &SceneInfo::sceneName)
      .Add("canGoBack", &SceneInfo::canGoBack)
      .Add("backScene", &SceneInfo::backScene)
      .Add("useLoading", &SceneInfo::useLoading);
}

std::string SceneInfo::ToString() const {
  return Format("name={0}, sceneName={1}, canGoBack={2}, backScene={3}, useLoading={4}", name, sceneName, canGoBack,
                backScene, useLoading);
}

void SceneInfos::Describe(Fields<SceneInfos>& fields) {
  fields.Add("scenes", &SceneInfos::scenes).Add("titleSceneType", &SceneInfos::titleSceneType);
}

const SceneInfo* SceneInfos::operator[](std::string_view name) const {
  // If two rows share a name, the first wins. The pointer leads into the vector, so it holds only
  // until `scenes` is changed.
  const auto found = std::ranges::find(scenes, name, &SceneInfo::name);
  return found == scenes.end() ? nullptr : &*found;
}

}  // namespace Orvane
