#pragma once

#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

// Reports when the accelerometer strays far from its own slow average.
class ShakeDetector : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<ShakeDetector>& fields);

  std::string ToString() const;

  float accelerometerUpdateInterval = 1.0f / 60;  // seconds
  float lowPassKernelWidthInSeconds = 1;
  float shakeDetectionThreshold = 2;  // in units of gravity
  float repeatDelay = 1.4f;           // seconds of game time
  Engine::Signal<> onShakeing;

 private:
  void Start() override;
  void Update() override;

  float lowPassFilterFactor_ = 0;
  float detectionThreshold_ = 0;  // squared
  Engine::Vector3 lowPassValue_, acceleration_, deltaAcceleration_;
  float fired_ = 0;  // what is left of the quiet time
};

}  // namespace Orvane
