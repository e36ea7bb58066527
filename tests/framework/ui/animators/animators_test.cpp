/*
 * Runs value animators on small layouts loaded from JSON and reads the results from the labels,
 * bars and positions they drive. Begin starts an animator on an object, and disabling it cuts it
 * short. TweenSequence starts its animators one after another, and UITweenRandomPlay repeats one
 * with pauses in between. Checks are placed between the expected moments of change, so that a step
 * more or less does not matter.
 */
#include "framework/ui/animators/tween_axis_position.h"
#include "framework/ui/animators/tween_bar.h"
#include "framework/ui/animators/tween_label_counter.h"
#include "framework/ui/animators/tween_sequence.h"
#include "tests/framework/ui/ui_test.h"

namespace Orvane {
namespace {

using namespace Engine;
using UiAnimatorsTest = UiTest;

TEST_F(UiAnimatorsTest, ACountdownReportsEachNumberOnceAndCanBeHurried) {
  LoadUi(R"({"name": "Count", "components": {"Label": {}}})");
  // With no duration the counter is at its end value at once and already disabled.
  EXPECT_FALSE(TweenLabelCounter::Begin(Named("Count"), 0, 3, 10).enabled());
  EXPECT_EQ(Get<Label>("Count").text(), "10");

  TweenLabelCounter& counter = TweenLabelCounter::Begin(Named("Count"), 5, 5, 0);
  counter.format = "@BEST";
  std::vector<int> counts;
  counter.onChange.Add(counter, [&] { counts.push_back(counter.currentCount); });
  StepSeconds(0.9);
  EXPECT_EQ(Get<Label>("Count").text(), "Best 5");
  // A countdown shows its value rounded up. After 0.9 s the value is 4.1, shown as 5; moving on by
  // 2 makes it 2.1, shown as 3, so 4 is never reported. Two seconds later 0.1 still shows as 1,
  // and the last 0.2 s bring the 0.
  counter.IncrCount(2);
  StepSeconds(2);
  EXPECT_THAT(counts, testing::ElementsAre(3, 2, 1));
  StepSeconds(0.2);
  EXPECT_EQ(counts.back(), 0);
  EXPECT_FALSE(counter.enabled());
}

TEST_F(UiAnimatorsTest, AxisAnimatorsShareAnObjectAndKeepItAnchored) {
  LoadUi(R"({"name": "Mover", "components": {"Widget": {"size": 10, "anchor": "Top"}}})");
  TweenAxisPositionX::Begin(Named("Mover"), 0.2f, 0.25f, true);
  // The two animators run for different times on one object, so each must leave the other's axis
  // alone. The offset is measured from the top anchor, which lies at 960: 860 - 960 = -100.
  TweenAxisPositionY::Begin(Named("Mover"), 0.4f, 860);
  StepSeconds(0.5);
  EXPECT_NEAR(Get<Area>("Mover").offset().x, 240, 0.01f);
  EXPECT_NEAR(Get<Area>("Mover").offset().y, -100, 0.01f);
}

TEST_F(UiAnimatorsTest, ABarMovesFromWhatItShowsAndJumpsToTheEndWhenCutShort) {
  LoadUi(R"({"name": "Bar", "components": {"ProgressBar": {"value": 0.5}}},
            {"name": "Knob", "components": {"Slider": {"value": 0.2}}})");
  // Without a start value the bar moves from the 0.5 it shows, so it is at 0.25 after half a
  // second.
  TweenProgressBar& animator = TweenProgressBar::Begin(Named("Bar"), 1, 0.f);
  TweenSlider::Begin(Get<Slider>("Knob"), 1, 0.8f, 5);
  StepSeconds(0.5);
  EXPECT_NEAR(Get<ProgressBar>("Bar").value(), 0.25f, 0.02f);
  EXPECT_NEAR(Get<Slider>("Knob").value(), 0.6f, 0.02f);
  animator.setEnabled(false);
  // Disabling the animator halfway sets the bar to its end value and does not leave it where it
  // was.
  EXPECT_EQ(Get<ProgressBar>("Bar").value(), 0);

  TweenProgressBar::Begin(Named("Bar"), 1, 0.25f, 1);
  // A given start value shows at once, before the first step. Halfway to 1 the bar is at 0.25 +
  // 0.375 = 0.625.
  EXPECT_EQ(Get<ProgressBar>("Bar").value(), 0.25f);
  StepSeconds(0.5);
  EXPECT_NEAR(Get<ProgressBar>("Bar").value(), 0.625f, 0.02f);
  StepSeconds(0.3);
  EXPECT_LT(Get<ProgressBar>("Bar").value(), 0.95f);
}

TEST_F(UiAnimatorsTest, ASequencePlaysInTurnAndStopsAtAGap) {
  // The second round puts a null between the two animators: A still plays, but B never starts and
  // the end is not reported.
  for (const std::string middle : {"", "null, "}) {
    LoadUi(R"({"name": "Chain", "components": {"TweenSequence": {"tweeners": ["A", )" + middle + R"("B"]}}},
      {"name": "A", "components": {"TweenAxisPositionX": {"to": 10, "duration": 0.2}}},
      {"name": "B", "components": {"TweenAxisPositionX": {"to": 10, "duration": 0.2}}})");
    int ends = 0;
    Get<TweenSequence>("Chain").onFinished.Add(Owner::Process(), [&] { ++ends; });
    StepSeconds(0.15);
    // A needs 0.2 s, so B must not have moved yet.
    EXPECT_EQ(Named("B").transform().localPosition().x, 0);
    StepSeconds(1.5);
    EXPECT_EQ(Named("B").transform().localPosition().x, middle.empty() ? 10 : 0);
    EXPECT_EQ(ends, middle.empty() ? 1 : 0);
  }
}

TEST_F(UiAnimatorsTest, ASequenceEnabledAgainPlaysWhatIsLeftOfItsWholeList) {
  for (const bool rewound : {false, true}) {  // cut short on the second animator, or played again from the start
    LoadUi(R"({"name": "Chain", "components": {"TweenSequence": {"tweeners": ["A", "B"]}}},
      {"name": "A", "components": {"TweenAxisPositionX": {"from": 0, "to": 10, "duration": 0.2}}},
      {"name": "B", "components": {"TweenAxisPositionX": {"from": 0, "to": 10, "duration": 0.2}}})");
    auto& chain = Get<TweenSequence>("Chain");
    int ends = 0;
    chain.onFinished.Add(Owner::Process(), [&] { ++ends; });
    // A whole run takes 0.2 + 0.2 = 0.4 s. At 0.3 s the chain is halfway through B and has not
    // ended; at 0.5 s it has ended once.
    StepSeconds(rewound ? 0.5 : 0.3);
    chain.setEnabled(false);
    if (rewound) {
      // Both animators go back to their start, so enabling the chain plays the whole list again.
      for (const std::string_view name : {"A", "B"}) Get<ValueAnimator>(name).ResetToBeginning();
    }
    chain.setEnabled(true);
    StepSeconds(0.05);
    // Enabling the chain must not itself count as an end.
    EXPECT_EQ(ends, rewound ? 1 : 0) << rewound;
    StepSeconds(0.45);
    EXPECT_EQ(Named("B").transform().localPosition().x, 10) << rewound;
    EXPECT_EQ(ends, rewound ? 2 : 1) << rewound;
  }
}

TEST_F(UiAnimatorsTest, RandomPlayPausesBetweenWholePlays) {
  for (const std::string style : {"Loop", "PingPong"}) {
    LoadUi(R"({"name": "Wink", "components": {"UITweenRandomPlay": {"tween": "."},
      "TweenAxisPositionX": {"to": 10, "duration": 0.5, "style": ")" +
           style + R"("}}})");
    const auto x = [] { return Named("Wink").transform().localPosition().x; };
    // Resting at either end does not count as moving.
    const auto isMoving = [&] { return x() > 0 && x() < 10; };
    // At 0.75 s a Loop has finished its 0.5 s play and rests at 10, while a PingPong is halfway
    // back and needs until 1 s to reach 0.
    StepSeconds(0.75);
    EXPECT_EQ(isMoving(), style == "PingPong");
    StepSeconds(0.35);
    EXPECT_EQ(x(), style == "PingPong" ? 0 : 10);
    // The pause lasts longer than these 1.3 s, but the next play begins within the 4 s after them.
    EXPECT_FALSE(StepUntil(isMoving, 1.3));
    EXPECT_TRUE(StepUntil(isMoving, 4));
  }
}

}  // namespace
}  // namespace Orvane
