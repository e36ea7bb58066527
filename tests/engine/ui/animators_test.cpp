/*
 * Checks animators that change a widget's alpha or position over time, by stepping frames and
 * comparing the result with values worked out by hand.
 */
#include "engine/core/time.h"
#include "engine/ui/animators/property_animators.h"
#include "tests/engine/ui/ui_test.h"

namespace Engine {
namespace {

using ValueAnimatorTest = UiTest;

TEST_F(ValueAnimatorTest, StylesAndDelaysRunByRealTime) {
  // With game time stopped, real time alone can move them. The expected values lie 1.25 seconds
  // in: Loop has started over and reached 0.25, PingPong is on its way back at 0.75, and a delay
  // of 0.75 leaves 0.5.
  Time::setTimeScale(0);
  const std::pair<std::string, float> cases[] = {{R"("style": "Once")", 1},
                                                 {R"("style": "Loop")", 0.25f},
                                                 {R"("style": "PingPong")", 0.75f},
                                                 {R"("delay": 0.75)", 0.5f},
                                                 {R"("ignoreTimeScale": false)", 0}};
  for (const auto& [field, alpha] : cases) {
    LoadUi(R"({"name": "A", "components": {"AlphaAnimator": {"from": 0, )" + field + "}}}");
    Step(74);
    EXPECT_NEAR(Get<Area>("A").alpha(), alpha, 0.001f) << field;
  }
}

TEST_F(ValueAnimatorTest, ItStartsFromItsAnchorFinishesOnceAndReversesWithoutDelay) {
  LoadUi(R"({"name": "A", "position": [0, -60, 0], "components": {"Widget": {"anchor": "Top"},
    "PositionAnimator": {"from": [0, 100, 0], "duration": 0.5, "delay": 1, "ease": "BackOut"}}})");
  PositionAnimator& animator = Get<PositionAnimator>("A");
  int finishes = 0;
  // Counts a finish only if the animator is already switched off when it reports it.
  animator.onFinished.Add(animator, [&] { finishes += !animator.enabled(); });
  // The start holds during the delay. The top anchor lies at 960, so the start is 960 + 100 and
  // the place of rest 960 - 60 = 900.
  EXPECT_EQ(animator.transform().localPosition().y, 1060);
  StepSeconds(2);
  EXPECT_EQ(animator.transform().localPosition().y, 900);
  animator.PlayReverse();
  // Shorter than the delay of 1 second, so a reverse that waited for it would not have arrived.
  StepSeconds(0.6);
  EXPECT_EQ(animator.transform().localPosition().y, 1060);
  EXPECT_EQ(finishes, 2);
}

}  // namespace

}  // namespace Engine
