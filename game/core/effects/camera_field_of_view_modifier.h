#pragma once

#include <cmath>

#include "engine/host/application.h"
#include "engine/render/camera.h"

// Opens the camera up on screens taller than 9:16, so that they show as much to the sides as a 9:16 screen does with
// the authored field of view, and more ahead and behind.
class CameraFieldOfViewModifier : public Engine::Behaviour {
 public:
  static float FieldOfViewFor(float authored, Engine::ScreenSize screen) {
    constexpr float kWidest = 16.f / 9.f, kToRadians = 3.14159265f / 180;
    const float ratio = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    if (ratio <= kWidest) return authored;
    return 2 * std::atan(std::tan(authored * kToRadians / 2) * ratio / kWidest) / kToRadians;
  }

 private:
  void Wake() override {
    const Engine::Ref<Engine::Camera> camera = GetComponent<Engine::Camera>();
    camera->fieldOfView = FieldOfViewFor(camera->fieldOfView, Engine::Application::screenSize());
  }
};
