#include "engine/ui/widgets/model_slot.h"

#include "engine/render/renderer.h"
#include "engine/ui/layout/ui_root.h"

namespace Engine {

// Models come and go without notice, so they are looked for in every frame that is drawn.
void ModelSlot::PlaceModels(int queue, bool isShown) {
  const Renderer::Staging staging{transform(), isShown, queue, panel()->worldClip()};
  const int layer = root()->sceneObject().layer();
  sceneObject().Search([&](SceneObject& object) {
    for (const auto& behaviour : object.behaviours()) {
      auto* renderer = dynamic_cast<Renderer*>(behaviour.get());
      if (!renderer) continue;
      renderer->staging = staging;
      object.setLayer(layer);
    }
    return false;
  });
}

}  // namespace Engine
