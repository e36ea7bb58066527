#pragma once

#include "engine/scene/scene_object.h"

namespace Orvane {

// Gives the camera on its object the viewport of the first rule in ViewportConfig that matches the screen, if any.
class CameraViewport : public Engine::Behaviour {
 private:
  void Wake() override;
};

}  // namespace Orvane
