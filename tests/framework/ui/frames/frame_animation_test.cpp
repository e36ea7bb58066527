/*
 * Steps frame animations and checks which frame shows and how often a run completes. Animate
 * spawns four frames, each with its index as the x of its rectangle, so the picture shown tells
 * the frame. Later tests cover hiding between random plays and choosing atlas sprites by name
 * prefix. The last one reads pixels from a rendered screenshot to check a sprite's size and
 * outline.
 */
#include "engine/core/time.h"
#include "framework/ui/frames/atlas_frame_animation2.h"
#include "framework/ui/frames/atlas_frame_animation_ex.h"
#include "framework/ui/frames/sprite_animation.h"
#include "framework/ui/frames/sprite_object.h"
#include "framework/ui/frames/sprite_outline_detail.h"
#include "tests/framework/ui/ui_test.h"

namespace Orvane {
namespace {

using namespace Engine;

class FramesTest : public UiTest {
 protected:
  // Four frames, which differ in the x of their rectangles.
  SpriteAnimation& Animate(const std::string& fields, const std::string& otherComponents = "") {
    std::string frames;
    for (int frame = 0; frame < 4; ++frame) {
      frames += Format(R"({0}{{"frame": {{"texture": "Page", "rect": [{1}, 0, 1, 1]}}, "duration": {2}}})",
                       frame > 0 ? "," : "", frame, durations[frame]);
    }
    const SceneObject& object = Spawn(R"({"components": {)" + otherComponents + R"("SpriteRenderer": {},
      "SpriteAnimation": {"sprTarget": ".", "frames": [)" +
                                      frames + "], " + fields + "}}}");
    animation = object.GetComponent<SpriteAnimation>();
    // The counter is shared by all animations of a test, so a test that spawns several disposes of
    // each before the next.
    animation->onComplete.Add(animation, [this] { ++completions; });
    return *animation;
  }

  int shownFrame() const { return static_cast<int>(animation->target()->sprite->rect.x); }

  std::array<float, 4> durations{0.1f, 0.3f, 0.1f, 0.1f};
  Ref<SpriteAnimation> animation;
  int completions = 0;
};

TEST_F(FramesTest, FramesFollowTheRateOrTheirOwnDurations) {
  // 22 steps are 0.367 s. At 10 frames a second that is frame 3; at four times the speed it is 14
  // whole frames, three rounds of four and then frame 2. With own durations frame 1 lasts from 0.1
  // to 0.4 s. Without a loop the last frame stays and completion is reported once. A speed or rate
  // that is not positive keeps frame 0.
  const struct {
    const char* fields;
    int frame, completions;
  } cases[] = {
      {R"("fps": 10)", 3, 0},
      {R"("fps": 10, "speed": 4)", 2, 3},
      {R"("useFrameDuration": true)", 1, 0},
      {R"("fps": 600, "useLoop": false)", 3, 1},
      {R"("speed": 0)", 0, 0},
      {R"("speed": -1)", 0, 0},
      {R"("fps": 0)", 0, 0},
  };
  for (const auto& expected : cases) {
    completions = 0;
    Animate(expected.fields);
    Step(22);
    EXPECT_EQ(shownFrame(), expected.frame) << expected.fields;
    EXPECT_EQ(completions, expected.completions) << expected.fields;
    animation->Dispose();
  }
}

TEST_F(FramesTest, FramesWithoutADurationNeverHangTheGame) {
  // None of these durations uses up any real time, so an unbounded catch-up loop would not end.
  // One step stops after four completions.
  durations = {0, -1, 1e-30f, 0};
  Animate(R"("useFrameDuration": true)");
  Step();
  EXPECT_EQ(completions, 4);
  // Disposing from the callback ends the catch-up at once, so this step adds one completion and
  // not four.
  animation->onComplete.Add(animation, [this] { animation->Dispose(); });
  Step();
  EXPECT_EQ(completions, 5);
}

TEST_F(FramesTest, AnAnimationIsSteeredWhileItRuns) {
  Animate(R"("fps": 10, "playOnAwake": false)").GotoAndStop(2);
  StepSeconds(1);
  EXPECT_EQ(shownFrame(), 2);
  animation->Resume();
  // A speed of 0 freezes the animation without pausing it, so no time may pile up. At speed 1 the
  // 7 steps, about 0.117 s, then move it on by one frame of 0.1 s.
  animation->setAnimationSpeed(0);
  StepSeconds(1);
  animation->setAnimationSpeed(1);
  Step(7);
  EXPECT_EQ(shownFrame(), 3);
  animation->Play();
  EXPECT_EQ(shownFrame(), 0);
}

TEST_F(FramesTest, RandomPlayHidesTheAnimationBetweenRuns) {
  Animate(R"("fps": 10, "useLoop": false)", R"("SpriteAnimationRandomPlay":
    {"anim": ".", "startDelay": 0.5, "disableOnEnd": true, "delayRangeMin": 1, "delayRangeMax": 2},)");
  const auto isShown = [this] { return animation->sceneObject().activeSelf(); };
  // The object is hidden for the 0.5 s start delay and then plays for 0.4 s. The next pause is 1
  // to 2 s, so nothing shows in the 0.9 s after the end, but something must within another 1.2 s.
  EXPECT_FALSE(StepUntil(isShown, 0.4));
  EXPECT_TRUE(StepUntil([&] { return completions == 1; }, 0.7));
  EXPECT_FALSE(StepUntil(isShown, 0.9));
  EXPECT_TRUE(StepUntil(isShown, 1.2));
  EXPECT_EQ(shownFrame(), 0);
}

TEST_F(FramesTest, AtlasAnimationsRunThroughSpritesByName) {
  LoadUi(R"(
    {"name": "Ex", "components": {"Image": {}, "AtlasFrameAnimationEx":
      {"sprTarget": ".", "useFrameDuration": true, "frames": [{"frame": "Medal03"}, {"frame": "Medal01"}]}}},
    {"name": "Two", "components": {"Image": {},
      "AtlasFrameAnimation2": {"prefix": "Medal", "framesPerSecond": 10, "loop": false}}})");
  Get<AtlasFrameAnimation2>("Two").onComplete.Add(Owner::Process(), [this] { ++completions; });
  auto& animation = Get<AtlasFrameAnimationEx>("Ex");
  // The prefix replaces the listed frames with the matching sprites, so Medal02 comes up although
  // the list did not have it.
  animation.setNamePrefix("Medal");
  StepSeconds(0.15);
  EXPECT_EQ(Get<Image>("Ex").spriteName(), "Medal02");
  EXPECT_EQ(Get<Image>("Ex").width(), 20);

  // A prefix that matches nothing leaves the current sprite in place.
  animation.setNamePrefix("Nothing");
  Time::setTimeScale(0.5f);
  StepSeconds(0.2);
  EXPECT_EQ(Get<Image>("Ex").spriteName(), "Medal02");
  // Three medals at 10 a second take 0.3 s. Scaled time would have reached just 0.15 + 0.1 = 0.25
  // s, so the completion shows that the time scale is ignored.
  EXPECT_EQ(completions, 1);
}

TEST_F(FramesTest, ASpriteIsSizedInPixelsAndOutlined) {
  UseBakedAssets("shaders");
  UseBakedAssets("materials");
  Texture square(32, 32);
  // This paints a blue square of 16 by 16 pixels in the middle and leaves a border of 8 for the
  // outline to be drawn in.
  for (int i = 0; i < 16 * 16; ++i) square.SetPixel(8 + i % 16, 8 + i / 16, {0, 0, 1, 1});
  assets.Write("textures/Square.png", square.EncodePng());
  Spawn(R"({"position": [0, 0, -1], "components": {"Camera": {"orthographic": true, "orthographicSize": 9.6}}})");
  const SceneObject& object = Spawn(R"({"components": {"SpriteRenderer": {"sprite": "Square"},
    "SpriteObject": {"sprite": "."},
    "SpriteOutlineDetail": {"spriteRenderer": ".", "outlineSize": 3, "color": "#FFFF00"}}})");
  // A radius of 160 spreads the 32 texture pixels over 320 on screen, 10 for each. Blue reaches 80
  // from the centre and the outline of 3 reaches 110, so 70, 95 and 130 fall inside, on and beyond
  // it.
  object.GetComponent<SpriteObject>()->setRadius(160);

  const auto colorAt = [this](int x) { return Screenshot()->GetPixel(540 + x, 960); };
  EXPECT_EQ(colorAt(70), (Color{0, 0, 1, 1}));
  EXPECT_EQ(colorAt(95), (Color{1, 1, 0, 1}));
  EXPECT_EQ(colorAt(130), kBlack);
  object.GetComponent<SpriteOutlineDetail>()->setEnabled(false);
  EXPECT_EQ(colorAt(95), kBlack);
}

}  // namespace
}  // namespace Orvane
