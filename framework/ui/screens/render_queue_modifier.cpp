/*
 * Shifts a widget's render queue by an offset and copies it to the materials of the renderers
 * gathered at start, whenever the result changes.
 */
#include "framework/ui/screens/render_queue_modifier.h"

namespace Orvane {

using namespace Engine;

void RenderQueueModifier::Describe(Fields<RenderQueueModifier>& fields) {
  fields.Add("target", &RenderQueueModifier::target)
      .Add("type", &RenderQueueModifier::type)
      .Add("queueOffset", &RenderQueueModifier::queueOffset);
}

void RenderQueueModifier::FixedUpdate() {
  const std::optional<int> targetQueue = target ? target->renderQueue() : std::nullopt;
  if (!targetQueue) return;
  // A target at 3000 with an offset of 1000 gives 4000 for Front and 2000 for Back.
  const int queue = *targetQueue + (type == RenderType::Front ? queueOffset : -queueOffset);
  if (std::exchange(lastQueue_, queue) == queue) return;
  for (const Ref<Renderer>& renderer : renderers_) {
    if (renderer) renderer->material().setRenderQueue(queue);
  }
}

}  // namespace Orvane
