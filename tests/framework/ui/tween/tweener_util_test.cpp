/*
 * Tests the tween helpers: conversion between ease numbers and the engine's eases, a tween of the
 * global time scale, and a widget fade that can be stopped through its widget.
 */
#include "framework/ui/tween/tweener_util.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widgets/image.h"
#include "framework/ui/tween/tweener_extension.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using namespace Engine;
using TweenerUtilTest = EngineTest;

TEST_F(TweenerUtilTest, EaseIndicesConvertBothWaysAndAnythingElseIsLinear) {
  for (const auto& [index, ease] :
       {std::pair(0, Ease::Linear), {1, Ease::SineIn}, {17, Ease::ExpoOut}, {30, Ease::BounceInOut}}) {
    EXPECT_EQ(TweenerUtil::ConvertEaseType(index), ease);
    EXPECT_EQ(TweenerUtil::ConvertEaseType(ease), index);
  }
  // -1 and 31 lie just outside the valid range of 0 to 30.
  for (const int index : {-1, 31}) EXPECT_EQ(TweenerUtil::ConvertEaseType(index), Ease::Linear);
  // These eases have no number of their own and become 0, so converting back gives Linear.
  for (const Ease ease : {Ease::Default, Ease::Step}) EXPECT_EQ(TweenerUtil::ConvertEaseType(ease), 0);
}

TEST_F(TweenerUtilTest, TheTimeScaleEasesDownAndBack) {
  // The second pass starts from the 0.1 that the first one left, and so returns the scale to 1.
  for (const float scale : {0.1f, 1.0f}) {
    const Tween tween = TweenerUtil::DOTimeScale(scale, 0.2f);
    Step(3);
    EXPECT_NE(Time::timeScale(), scale);
    // The handle turns false once the tween has ended.
    EXPECT_TRUE(StepUntil([&] { return !tween; }));
    EXPECT_EQ(Time::timeScale(), scale);
  }
}

TEST_F(TweenerUtilTest, AWidgetTweenIsKilledByItsTarget) {
  Image& image = SceneObject::Create("Image").AddComponent<Image>();
  TweenerExtension::DOFade(image, 0, 1);
  // Half of the one-second fade. The default ease is fast at first, so 0.25 of the alpha is left
  // and not 0.5; without the kill, the next 30 frames would take it to 0.
  Step(30);
  Tweens::KillAll(image);
  Step(30);
  EXPECT_NEAR(image.alpha(), 0.25, 1e-3);
}

}  // namespace
}  // namespace Orvane
