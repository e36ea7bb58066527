/*
 * Exercises one component, SoundPlayUI, beside a button, a toggle, a label counter and on its own.
 * SpawnWidget builds the widget and keeps a reference to its sound component; the tests then touch
 * the screen or call the notification methods directly. Heard stops the sound it finds, so
 * successive checks tell separate starts apart.
 */
#include "framework/ui/sound/sound_play_ui.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/time.h"
#include "engine/ui/controls/toggle.h"
#include "framework/ui/animators/tween_label_counter.h"
#include "framework/ui/registration.h"
#include "tests/support/audio_test.h"

using namespace Engine;
using namespace Orvane;

namespace {

class SoundPlayUiTest : public AudioTest {
 protected:
  SoundPlayUiTest() { RegisterUiClasses(); }

  // A widget in the middle of the screen.
  void SpawnWidget(const std::string& components) {
    sound =
        Spawn(R"({"components": {"UiRoot": {}}, "children": [{"name": "Widget", "components": {)" + components + "}}]}")
            .GetComponentInChildren<SoundPlayUI>();
    // Runs two frames, so the components have started before a test touches them.
    Step(2);
  }

  static bool Heard() {
    const bool plays = SoundUtil::IsPlaying("pop");
    AudioManager::Stop("pop");
    return plays;
  }

  // Half of a 720 by 1280 screen, where the widget sits by default.
  const Vector2 middle{360, 640};
  Ref<SoundPlayUI> sound;
};

TEST_F(SoundPlayUiTest, AButtonSoundsOnItsClickUnlessItIsDisabled) {
  SpawnWidget(R"("Widget": {"size": [200, 200]}, "SoundPlayUI": {"target": "pop"}, "Button": {})");
  TouchDown(middle);
  // Pressing is not yet a click; the sound comes with the release.
  EXPECT_FALSE(Heard());
  TouchUp(middle);
  EXPECT_TRUE(Heard());

  sound->GetComponent<Button>()->setIsEnabled(false);
  // Calls the handler directly, so the silence comes from the component's own check of the button.
  // With passCheckEnabled set, that check is skipped.
  sound->OnClick();
  EXPECT_FALSE(Heard());
  sound->passCheckEnabled = true;
  sound->OnClick();
  EXPECT_TRUE(Heard());
}

// Sends in, in, out, out to every trigger. Going in sounds for the first of two equal notices,
// "x...", whereas going out sounds for both, "..xx". Each case ends with out, so the next one
// starts afresh.
TEST_F(SoundPlayUiTest, OnlyGoingInIsFilteredForRepeats) {
  using enum SoundPlayUI::Trigger;
  SpawnWidget(R"("SoundPlayUI": {"target": "pop"})");
  const std::tuple<SoundPlayUI::Trigger, void (SoundPlayUI::*)(bool), std::string> cases[] = {
      {OnMouseOver, &SoundPlayUI::OnHover, "x..."},
      {OnMouseOut, &SoundPlayUI::OnHover, "..xx"},
      {OnMouseOut, &SoundPlayUI::OnSelect, "..xx"},
      {OnPress, &SoundPlayUI::OnPress, "x..."},
      {OnRelease, &SoundPlayUI::OnPress, "..xx"}};
  for (const auto& [trigger, notify, expected] : cases) {
    sound->trigger = trigger;
    std::string heard;
    for (const bool isIn : {true, true, false, false}) {
      std::invoke(notify, *sound, isIn);
      heard += Heard() ? 'x' : '.';
    }
    EXPECT_EQ(heard, expected) << EnumName(trigger);
  }
}

TEST_F(SoundPlayUiTest, AToggleSoundsShortlyAfterItTakesTheAwaitedValueButNotForItsFirst) {
  // Game time stands still for the whole test, so the short delay before the sound has to run on
  // unscaled time.
  Time::setTimeScale(0);
  SpawnWidget(R"("Widget": {"size": [200, 200]}, "Toggle": {"value": true},
                 "SoundPlayUI": {"target": "pop", "trigger": "OnChange", "checkChangedValue": true})");
  // Takes the toggle from true to false, which is not the awaited value.
  Tap(middle);
  StepSeconds(0.5);
  EXPECT_FALSE(Heard());
  // Back to true: silent right after the tap and heard within 0.1 seconds.
  Tap(middle);
  EXPECT_FALSE(Heard());
  StepSeconds(0.1);
  EXPECT_TRUE(Heard());
}

TEST_F(SoundPlayUiTest, ACounterSoundsWhenItReachesItsEnd) {
  SpawnWidget(R"("Label": {}, "TweenLabelCounter": {"to": 10, "duration": 1},
                 "SoundPlayUI": {"target": "pop", "trigger": "OnChange", "checkChangedValue": true})");
  // At 0.8 of 1 second the counter is still short of 10; the next 0.4 seconds take it past its
  // end.
  StepSeconds(0.8);
  EXPECT_FALSE(Heard());
  StepSeconds(0.4);
  EXPECT_TRUE(Heard());
}

}  // namespace
