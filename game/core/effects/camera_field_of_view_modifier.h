#pragma once

#include "engine/host/application.h"
#include "engine/render/camera.h"

// Opens the camera up on screens taller than 9:16, so that they show about as much to the sides.
class CameraFieldOfViewModifier : public Engine::Behaviour {
  void Wake() override {
    const auto [width, height] = Engine::Application::screenSize();
    const float beyond = static_cast<float>(height) / static_cast<float>(width) - 1.778f;
    if (beyond > 0) GetComponent<Engine::Camera>()->fieldOfView = beyond * 6.9f / 0.382f + 25.1f;
  }
};
