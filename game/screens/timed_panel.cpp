/*
 * Adds up time in fixed steps and ends through OnWaitOver, either when the sum reaches
 * waitDuration or on an early tap. A derived class has to call StartWaitDuration and lead its taps
 * to OnClick_Screen.
 */
#include "game/screens/timed_panel.h"

#include "framework/foundation/tasks/routine_util.h"

using namespace Engine;
using namespace Orvane;

void TimedPanel::Describe(Fields<TimedPanel>& fields) {
  fields.Inherit<PanelBase>()
      .Add("waitDuration", &TimedPanel::waitDuration)
      .Add("waitDurationMin", &TimedPanel::waitDurationMin);
}

void TimedPanel::StartWaitDuration() {
  elapsed = 0;
  wait_ = Task(this, DoWaitDuration());
}

Routine TimedPanel::DoWaitDuration() {
  // The test comes after the wait, so even a duration of 0 takes one step.
  do {
    co_yield RoutineUtil::waitForMilliseconds100;
    elapsed += RoutineUtil::waitForMilliseconds100.seconds;
  } while (elapsed < waitDuration);
  OnWaitOver();
}

void TimedPanel::OnClick_Screen() {
  if (elapsed < waitDurationMin) return;
  // Stopped first, so that the count cannot call OnWaitOver a second time.
  wait_.Stop();
  OnWaitOver();
}
