/*
 * Runs tweens frame by frame and checks the values they set, when they stop, and what becomes of
 * them when their owner is destroyed or a setter throws. Easing curves are checked on their own,
 * without the engine. The other tests start tweens, step time and read back values or counters; a
 * Tween handle turns false once its tween has finished or gone.
 */
#include "engine/tween/tweens.h"

#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using TweensTest = EngineTest;

TEST(EaseTest, CurvesPassThroughKnownPoints) {
  // CircOut at 0.4 is sqrt(1 - 0.6 * 0.6) = 0.8. ExpoIn begins at 2^-10 and not at 0.
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::Default, 0.5f, 0.75f},        {Ease::SineOut, 1 / 3.0f, 0.5f},
      {Ease::CubicInOut, 0.75f, 0.9375f},  {Ease::ExpoIn, 0, 1 / 1024.0f},
      {Ease::CircOut, 0.4f, 0.8f},         {Ease::BackIn, 0.5f, -0.0876975f},
      {Ease::BackInOut, 0.25f, -0.09968f}, {Ease::ElasticOut, 0.15f, 1.353553f},
      {Ease::BounceOut, 0.5f, 0.765625f},  {Ease::ElasticInOut, 0.3875f, -0.105112f}};
  for (const auto& [ease, progress, value] : cases) {
    EXPECT_NEAR(EaseEquation(ease, progress), value, 1e-4) << EnumName(ease);
  }
}

TEST_F(TweensTest, GameTimeAndPauseHoldATweenAndUnscaledTimeDoesNot) {
  float value = 0;
  int calls = 0;
  const Tween tween = Tweens::Float(Owner::Process(), 0, 10, 1, [&](float now) { value = now; }).SetEase(Ease::Linear);
  StepSeconds(0.5);
  Time::setTimeScale(0);
  Tweens::DelayedCall(Owner::Process(), 0.5f, [&] { ++calls; }).IgnoreTimeScale();
  // A killed call would add 10, so a count of 1 means that the call above ran once and this one
  // not at all.
  Tweens::DelayedCall(Owner::Process(), 0.5f, [&] { calls += 10; }).IgnoreTimeScale().Kill();
  StepSeconds(1);
  Time::setTimeScale(1);
  tween.Pause();
  StepSeconds(1);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(value, 5, 0.2);

  tween.Play();
  StepSeconds(0.6);
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(tween);
}

TEST_F(TweensTest, ASequenceFliesAnArcWithMoreThanAFullTurn) {
  Transform& flyer = Spawn(R"({"rotation": [0, 90, 0]})").transform();
  int landings = 0;
  // The fall is inserted before the rise, yet runs a second later from the height the rise
  // reached. Its start therefore cannot be the 0 at which the flyer stands now.
  Tweens::Sequence(flyer)
      .Insert(1, Tweens::LocalMoveY(flyer, 0, 1).SetEase(Ease::SineIn))
      .Insert(0, Tweens::LocalMoveY(flyer, 2, 1).SetEase(Ease::SineOut))
      .Insert(0, Tweens::LocalMoveX(flyer, -8.3f, 2).SetEase(Ease::Linear))
      .Insert(0, Tweens::LocalRotate(flyer, {0, 180 + 360, 0}, 2).SetEase(Ease::Linear))
      .OnComplete([&] { ++landings; });
  Step(60);
  // Halfway from 90 to 540 degrees is 90 + 225 = 315, so the extra full turn is kept.
  EXPECT_NEAR(flyer.localEulerAngles().y, 315, 0.1);
  Step(30);
  // Halfway down the SineIn fall the height is 2 * cos(45°) = 1.414.
  EXPECT_NEAR(flyer.localPosition().y, 1.414, 0.01);
  Step(30);
  EXPECT_EQ(flyer.localPosition(), Vector3(-8.3f, 0, 0));
  EXPECT_EQ(landings, 1);
}

TEST_F(TweensTest, AnObjectDestroyedInsideItsOwnTweenTakesItsTweensWithIt) {
  SceneObject& doomed = SceneObject::Create("Doomed");
  int calls = 0;
  const auto destroy = [&](float) {
    ++calls;
    doomed.DestroyImmediate();
    // The owner is already gone when these hundred calls are added, in the middle of a running
    // tween. Neither they nor the OnComplete handlers may fire, so the count stays at the 1 made
    // above.
    for (int i = 0; i < 100; ++i) Tweens::DelayedCall(doomed, 0, [&] { ++calls; });
  };
  const Tween sequence = Tweens::Sequence(doomed)
                             .Insert(0, Tweens::Float(doomed, 0, 1, 0, destroy).OnComplete([&] { ++calls; }))
                             .Insert(0, Tweens::LocalMoveX(doomed.transform(), 1, 1))
                             .OnComplete([&] { ++calls; });
  Tweens::ShakePosition(doomed.transform(), 1, 1, 10);
  StepSeconds(2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(sequence);
}

TEST_F(TweensTest, ATweenThatThrowsIsLoggedOnceAndDropped) {
  Tweens::Float(Owner::Process(), 0, 1, 1, [](float) { throw std::runtime_error("bad setter"); });
  Step(5);
  EXPECT_EQ(TakeLog("bad setter"), 1);
}

class Follower : public Behaviour {
  // Each frame goes on from the position of the last, so a shake offset left in it would carry
  // over and part the two followers.
  void LateUpdate() override { transform().setPosition(Lerp(transform().position(), Vector3(9, 9, 9), 0.02f)); }
};

TEST_F(TweensTest, ShakesRideOnAMovingCameraAndLeaveNoOffset) {
  Transform& shaken = SceneObject::Create("Shaken").AddComponent<Follower>().transform();
  Transform& steady = SceneObject::Create("Steady").AddComponent<Follower>().transform();
  Tweens::ShakePosition(shaken, 0.8f, 0.3f, 40);
  const Tween cutShort = Tweens::ShakePosition(shaken, 5, 0.1f, 40);
  float widest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    widest = std::max(widest, glm::distance(shaken.position(), steady.position()));
  }
  // Above 0.1, the strength of the weaker shake alone, so both must count; 0.3 + 0.1 = 0.4 is the
  // limit for the two together.
  EXPECT_GT(widest, 0.15f);
  EXPECT_LE(widest, 0.4f);
  cutShort.Kill();
  Step();
  EXPECT_EQ(shaken.position(), steady.position());
}

}  // namespace
}  // namespace Engine
