/*
 * Compares each accelerometer reading with a running average and fires onShakeing when they differ
 * enough. Start derives the working values from the authored fields, and Update then uses them
 * every frame, with a quiet time after each shake.
 */
#include "framework/ui/vibration/shake_detector.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/host/application.h"

using namespace Engine;

namespace Orvane {

void ShakeDetector::Describe(Fields<ShakeDetector>& fields) {
  fields.Add("accelerometerUpdateInterval", &ShakeDetector::accelerometerUpdateInterval)
      .Add("lowPassKernelWidthInSeconds", &ShakeDetector::lowPassKernelWidthInSeconds)
      .Add("shakeDetectionThreshold", &ShakeDetector::shakeDetectionThreshold)
      .Add("repeatDelay", &ShakeDetector::repeatDelay);
}

std::string ShakeDetector::ToString() const {
  const auto text = [](const Vector3& v) { return Format("({0:0.0}, {1:0.0}, {2:0.0})", v.x, v.y, v.z); };
  return Format("[ShakeDetector]\n  lowPassValue={0}\n  deltaAcceleration={1}", text(lowPassValue_),
                text(deltaAcceleration_));
}

void ShakeDetector::Start() {
  // Later changes to these fields have no effect, except for repeatDelay. The kernel width must be
  // above zero; the defaults give a factor of 1/60.
  lowPassFilterFactor_ = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  detectionThreshold_ = shakeDetectionThreshold * shakeDetectionThreshold;
  // Starting from the present reading keeps gravity itself from counting as a shake.
  lowPassValue_ = Application::host().acceleration();
  fired_ = 0;
}

void ShakeDetector::Update() {
  // Neither the reading nor the average moves during the quiet time.
  if (fired_ > 0) {
    fired_ -= Time::deltaTime();
    return;
  }
  acceleration_ = Application::host().acceleration();
  lowPassValue_ = Lerp(lowPassValue_, acceleration_, lowPassFilterFactor_);
  deltaAcceleration_ = acceleration_ - lowPassValue_;
  // Squared lengths spare a square root. From an average of (0, -1, 0), a reading of (0, -4, 0)
  // moves the average to -1.05 and leaves a difference of 2.95; its square, about 8.7, passes the
  // default 4.
  if (glm::dot(deltaAcceleration_, deltaAcceleration_) < detectionThreshold_) return;
  fired_ = repeatDelay;
  onShakeing.Fire();
}

}  // namespace Orvane
