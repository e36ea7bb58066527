#pragma once

#include "engine/render/camera.h"
#include "engine/ui/text/label.h"

// A line across the screen where the track reaches the player's best distance.
class TopDistanceLine : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<TopDistanceLine>& fields);

 private:
  void Wake() override;
  void Update() override;

  Engine::Ref<Engine::Label> lblDistanceL, lblDistanceR;
  Engine::Ref<Engine::Camera> cam3D, cam2D;  // by default the main camera, and the interface's for this layer
  Engine::Vector3 target;
};
