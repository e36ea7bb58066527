/*
 * Drives the vibration control and the shake detector through the fake host, which records haptics
 * and supplies accelerometer readings.
 */
#include "engine/core/time.h"
#include "framework/ui/vibration/shake_detector.h"
#include "framework/ui/vibration/vibration_control.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using namespace Orvane;

namespace {

using VibrationTest = EngineTest;

TEST_F(VibrationTest, AnUnknownStyleIsTheDefaultAndTheSwitchSilencesAll) {
  VibrationControl::Vibrate(VibrationStyle::SELECTION);
  EXPECT_EQ(host.lastHaptic, Haptic::Selection);
  VibrationControl::Vibrate(VibrationStyle{9});
  EXPECT_EQ(host.lastHaptic, Haptic::Default);
  VibrationControl::enabled = false;
  VibrationControl::Vibrate(VibrationStyle::HEAVY);
  // Still the two earlier calls: the disabled one did not reach the host.
  EXPECT_EQ(host.hapticCount, 2);
}

TEST_F(VibrationTest, AShakeAtTheThresholdCountsAndTheQuietTimeIsGameTime) {
  auto& detector = SceneObject::Create("Detector").AddComponent<ShakeDetector>();
  detector.accelerometerUpdateInterval = 0.5f;
  int shakes = 0;
  detector.onShakeing.Add(detector, [&] { ++shakes; });
  // One frame at rest lets the filter settle before x jumps.
  Step();
  // The filter moves halfway to 4, so 2 remains as the change, which is exactly enough to count.
  host.accelerometer.x = 4;
  Step();
  EXPECT_EQ(shakes, 1);

  // A far stronger jolt, but within the quiet time. The two seconds at time scale 0 do not shorten
  // that time, and after 1.3 seconds of game time the filter still shows its old values.
  host.accelerometer.x = -40;
  Time::setTimeScale(0);
  StepSeconds(2);
  Time::setTimeScale(1);
  StepSeconds(1.3);
  EXPECT_EQ(detector.ToString(),
            "[ShakeDetector]\n  lowPassValue=(2.0, -1.0, 0.0)\n  deltaAcceleration=(2.0, 0.0, 0.0)");
  // At about 1.5 seconds of game time the detector listens again and counts the jolt.
  StepSeconds(0.2);
  EXPECT_EQ(shakes, 2);
}

}  // namespace
