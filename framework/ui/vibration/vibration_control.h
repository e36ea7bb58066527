#pragma once

namespace Orvane {

enum class VibrationStyle { DEFAULT, VIBRATE, LIGHT, MEDIUM, HEAVY, SELECTION, SUCCESS, WARNING, FAILURE };

// The one entry for haptic feedback. Main thread only.
class VibrationControl {
 public:
  static inline bool enabled = true;

  static void Vibrate(VibrationStyle style);

  // Whether enabled or not.
  static void Cancel();
};

}  // namespace Orvane
