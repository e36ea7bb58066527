#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/widgets/widget.h"

namespace Orvane {

// Keeps the 3D renderers on and beneath its object drawn in front of a widget, or behind it.
class RenderQueueModifier : public Engine::Behaviour {
 public:
  enum class RenderType { Front, Back };

  static void Describe(Engine::Fields<RenderQueueModifier>& fields);

  void SetTarget(Engine::Ref<Engine::Widget> widget) { target = widget; }

  Engine::Ref<Engine::Widget> target;
  RenderType type = RenderType::Front;
  int queueOffset = 1000;

 private:
  void Start() override { renderers_ = GetComponentsInChildren<Engine::Renderer>(); }
  void FixedUpdate() override;

  std::vector<Engine::Ref<Engine::Renderer>> renderers_;
  int lastQueue_ = 0;
};

}  // namespace Orvane
