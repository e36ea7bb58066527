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
  return Format("[ShakeDetector]\n  lowPassValue={0}\n  deltaAcceleration={1}", text(lowPassValue),
                text(deltaAcceleration));
}

void ShakeDetector::Start() {
  lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  detectionThreshold = shakeDetectionThreshold * shakeDetectionThreshold;
  lowPassValue = Application::host().acceleration();
  fired = 0;
}

void ShakeDetector::Update() {
  if (fired > 0) {
    fired -= Time::deltaTime();
    return;
  }
  acceleration = Application::host().acceleration();
  lowPassValue = Lerp(lowPassValue, acceleration, lowPassFilterFactor);
  deltaAcceleration = acceleration - lowPassValue;
  if (glm::dot(deltaAcceleration, deltaAcceleration) < detectionThreshold) return;
  fired = repeatDelay;
  onShakeing.Fire();
}

}  // namespace Orvane
