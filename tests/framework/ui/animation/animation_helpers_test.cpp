/*
 * Plays clips through the listener, random and sequence components and checks when their callbacks
 * fire. The fixture writes two clips that move x from 0 to 1 in one second, so x shows how far a
 * play has come. Objects are spawned from JSON, and time moves on by Step, 60 steps to a second.
 * Callbacks add letters to a shared string, which shows which plays were reported and which were
 * replaced, cancelled or lost with their owner.
 */
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/ui/animation/animation_extension.h"
#include "framework/ui/animation/animation_random_play.h"
#include "framework/ui/animation/animation_sequence.h"
#include "framework/ui/animation/animator_end_listener.h"
#include "framework/ui/animation/animator_extension.h"
#include "framework/ui/registration.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using namespace Engine;

class AnimationHelpersTest : public EngineTest {
 protected:
  AnimationHelpersTest() {
    RegisterUiClasses();
    // This is the tail of a JSON object with its closing brace, so each clip adds its own opening.
    const std::string slide = R"("tracks": {".": {"position.x": [[0, 0], [1, 1]]}}})";
    assets.Write("clips/Slide.json", "{" + slide);
    assets.Write("clips/Swing.json", R"({"wrapMode": "PingPong", )" + slide);
  }

  template <class T>
  Ref<T> Make(const std::string& fields, const std::string& clip = "Slide") {
    // Doubled braces come out of Format as single ones, and the component's name is taken from T.
    return Spawn(Format(R"({{"components": {{"ClipAnimation": {{"clip": "{0}", "playAutomatically": false}},
                                             "{1}": {2}}}}})",
                        clip, TypeOf<T>().name, fields))
        .template GetComponent<T>();
  }

  Callback<> Note(char letter) {
    return {Owner::Process(), [this, letter] { notes += letter; }};
  }

  std::string notes;
};

TEST_F(AnimationHelpersTest, AListenerCallsItsLatestCallbackOnceAndThenItsPreset) {
  const auto listener = Make<AnimationEndListener>(R"({"anim": ".", "onEndAction": "Deactivate"})");
  listener->Play(Note('a'));
  Step(30);
  // The new call drops the callback 'a' and plays at double speed, so the clip takes 30 steps:
  // nothing is noted after 29, and all is done after 31.
  listener->Play(Note('b'), 2);
  Step(29);
  EXPECT_EQ(notes, "");
  Step(2);
  EXPECT_FALSE(listener->sceneObject().activeSelf());

  listener->onEndAction = AnimationEndListener::ActionPreset::Destroy;
  // Resuming wakes the object that the first preset switched off. From progress 0.5 the clip has
  // 30 steps left, after which the new preset destroys it. The empty callback takes the place of
  // 'b', so no second letter appears.
  listener->Resume(0.5f, {}, 1);
  EXPECT_TRUE(listener->isPlaying());
  EXPECT_FLOAT_EQ(AnimationExtension::GetProgress(listener), 0.5f);
  Step(31);
  EXPECT_FALSE(listener);
  EXPECT_EQ(notes, "b");
}

TEST_F(AnimationHelpersTest, ADelayedPlayIgnoresTheTimeScaleAndIsCancelledByStop) {
  const auto listener = Make<AnimationEndListener>(R"({"anim": "."})");
  Time::setTimeScale(0);
  listener->Play(0.5f, Note('a'), 1);
  listener->Stop();
  // The delay is 30 steps, so a play that Stop had not cancelled would be running by now.
  Step(40);
  EXPECT_FALSE(listener->isPlaying());
  // The callback belongs to "Gone". Once that object is destroyed the clip still runs to its end,
  // but the letter is never noted.
  listener->Play(0.5f, {SceneObject::Create("Gone"), [this] { notes += 'b'; }}, 1);
  Step(40);
  EXPECT_TRUE(listener->isPlaying());

  Time::setTimeScale(1);
  Scene::Find("Gone")->Destroy();
  Step(70);
  EXPECT_EQ(notes, "");
}

TEST_F(AnimationHelpersTest, RandomPlaySwingsThereAndBackThenRestsEvenWhenItsTwinIsGone) {
  const auto twin = Make<AnimationRandomPlay>(R"({"anim": "."})", "Swing");
  const auto player = Make<AnimationRandomPlay>(R"({"anim": "."})", "Swing");
  const auto x = [&] { return player->transform().position().x; };
  // Both players use the clip "Swing", and losing one must not disturb the other.
  twin->sceneObject().DestroyImmediate();
  Step(105);
  // After 105 steps, or 1.75 s, the clip is on its way back at 2 - 1.75 = 0.25.
  EXPECT_NEAR(x(), 0.25, 0.04);
  Step(130);
  EXPECT_EQ(x(), 0);
  EXPECT_TRUE(StepUntil([&] { return x() > 0.5f; }, 4));

  player->sceneObject().DestroyImmediate();
  // The shared clip must keep its wrap mode, whatever the players did while using it.
  EXPECT_EQ(Resources::Load<AnimationClip>("Swing")->wrapMode, WrapMode::PingPong);
}

TEST_F(AnimationHelpersTest, ASequenceStaggersItsItemsAndMayBeReplayedFromItsEnd) {
  const auto sequence = Make<AnimationSequence>(R"({"autoPlay": false, "items": [{"anim": ".", "delay": 0.5}]})");
  const auto other = Make<AnimationEndListener>("{}")->GetComponent<ClipAnimation>();
  other->sceneObject().SetActive(false);
  sequence->items.push_back({other, 0.25f});
  // Delays count from the start of the sequence, not from the item before. At 20 steps (0.33 s)
  // the item with 0.25 runs and the one with 0.5 waits. A run ends after 0.5 + 1 s, or 90 steps,
  // and the callback starts another, so 'a' comes near step 180: not yet at 170, but by 320.
  sequence->Play({sequence, [&] { sequence->Play(Note('a')); }});
  Step(20);
  EXPECT_TRUE(other->isActiveAndEnabled() && other->isPlaying());
  EXPECT_FALSE(sequence->items[0].anim->isPlaying());
  Step(150);
  EXPECT_EQ(notes, "");
  Step(150);
  EXPECT_EQ(notes, "a");
}

TEST_F(AnimationHelpersTest, AnAnimatorListenerHoldsTheEndPose) {
  const auto listener = Spawn(R"({"components": {"AnimatorEndListener": {"anim": "."}, "Animator": {"controller": {
    "layers": [{"states": [{"clip": "Swing"}, {"clip": "Slide"}]},
               {"name": "Face", "states": [{"clip": {"name": "Blink", "length": 0.25}}]}]}}}})")
                            .GetComponent<AnimatorEndListener>();
  listener->Play("Slide", Note('a'));
  EXPECT_TRUE(AnimatorExtension::IsPlaying(listener->anim, "Blink", 1));
  EXPECT_FALSE(AnimatorExtension::IsPlaying(listener->anim, "Blink", 0));
  Step(30);
  EXPECT_TRUE(AnimatorExtension::IsPlaying(listener->anim, "Slide", 0));
  // Blink lasts 0.25 s, so its layer is at rest after half a second while Slide is halfway.
  EXPECT_FALSE(AnimatorExtension::IsPlaying(listener->anim, 1));
  EXPECT_NEAR(AnimatorExtension::GetTime(listener->anim, 0), 0.5, 1e-3);
  Step(90);
  EXPECT_EQ(notes, "a");
  EXPECT_EQ(listener->transform().position().x, 1);
  // The animator is switched off at the end, and the object stays at x = 1.
  EXPECT_FALSE(listener->anim->enabled());
  EXPECT_FALSE(AnimatorExtension::IsPlaying(nullptr, 0));
}

TEST_F(AnimationHelpersTest, AnAnimatorListenerMayPlayAgainFromItsEndCallback) {
  const auto listener = Spawn(R"({"components": {"AnimatorEndListener": {"anim": "."},
    "Animator": {"controller": {"layers": [{"states": [{"clip": "Slide"}]}]}}}})")
                            .GetComponent<AnimatorEndListener>();
  listener->Play("Slide", {Owner::Process(), [&] {
                             notes += 'a';
                             // Playing from inside the end callback must win over the switching
                             // off that otherwise follows the end. The first run ends near step
                             // 60, so at step 70 the second is about 10 steps in and x is near
                             // 0.17.
                             listener->Play("Slide", Note('b'));
                           }});
  Step(70);
  EXPECT_EQ(notes, "a");
  EXPECT_TRUE(listener->isPlaying() && listener->anim->enabled());
  EXPECT_LT(listener->transform().position().x, 0.3f);
  Step(70);
  EXPECT_EQ(notes, "ab");
}

}  // namespace
}  // namespace Orvane
