/*
 * Translates the game's vibration styles into the host's haptics and passes them on while
 * vibration is enabled.
 */
#include "framework/ui/vibration/vibration_control.h"

#include "engine/host/application.h"

using namespace Engine;

namespace Orvane {
namespace {

Haptic HapticOf(VibrationStyle style) {
  switch (style) {
    case VibrationStyle::VIBRATE: return Haptic::Plain;
    case VibrationStyle::LIGHT: return Haptic::LightImpact;
    case VibrationStyle::MEDIUM: return Haptic::MediumImpact;
    case VibrationStyle::HEAVY: return Haptic::HeavyImpact;
    case VibrationStyle::SELECTION: return Haptic::Selection;
    case VibrationStyle::SUCCESS: return Haptic::Success;
    case VibrationStyle::WARNING: return Haptic::Warning;
    case VibrationStyle::FAILURE: return Haptic::Failure;
    // Takes DEFAULT and any value without a case of its own. VIBRATE is a different haptic, Plain.
    default: return Haptic::Default;
  }
}

}  // namespace

void VibrationControl::Vibrate(VibrationStyle style) {
  // The switch is read at each call, so turning it off mutes later requests but does not stop a
  // vibration under way; Cancel does that.
  if (enabled) Application::host().Vibrate(HapticOf(style));
}

void VibrationControl::Cancel() { Application::host().CancelVibration(); }

}  // namespace Orvane
