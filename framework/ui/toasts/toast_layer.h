#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Orvane {

class ToastMessage;

// The container of a scene's toasts. The newest stands where its template puts it, and the older ones beneath it.
class ToastLayer : public Engine::Behaviour {
 public:
  // Builds a panel of that depth beneath the interface's root, with the container in it.
  static ToastLayer& Create(Engine::SceneObject& uiRoot, int depth);

  void Show(std::string_view message, const Engine::SceneObject& original);

  // Stops and forgets the toasts; their objects go with the scene.
  void Clear();

 private:
  void Remove(Engine::Ref<ToastMessage> toast);

  std::vector<Engine::Ref<ToastMessage>> toasts_;
};

}  // namespace Orvane
