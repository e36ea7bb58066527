/*
 * Checks how keyed clips pose a small object tree, alone and under an Animator. Make spawns the
 * tree from JSON and keeps its Lamp and Ear in the fixture; Step then advances frames, and the
 * pose is compared with worked values. The expected values rest on 60 steps to the second, so
 * Step(30) is half a second. Ear's own position and scale are the rest pose from which relative
 * keys and fades are reckoned.
 */
#include "engine/animation/clip_animation.h"

#include "engine/animation/animator.h"
#include "engine/scene/catalogue.h"
#include "engine/ui/layout/area.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

// Gives clips a field to key and a method for events to call. isDirty records that the listener
// was told of an animated field.
struct Lamp : Behaviour, AnimatedFieldListener {
  static void Describe(Fields<Lamp>& fields) { fields.Add("tint", &Lamp::tint).Method("Tick", &Lamp::Tick); }

  void OnFieldAnimated() override { isDirty = true; }
  void Tick() {
    ++ticks;
    if (onTick) onTick();
  }

  Color tint{1, 0, 0, 1};
  bool isDirty = false;
  int ticks = 0;
  // Lets a test act from inside an event, while the animation is still being advanced.
  std::function<void()> onTick;
};

class ClipAnimationTest : public EngineTest {
 protected:
  // Registered before the first Spawn, so that the JSON can name Lamp as a component.
  ClipAnimationTest() { Catalogue::AddComponents<Lamp>(); }

  // An object with a Lamp and the component, and a child at (0, 2, 0).
  template <class T = ClipAnimation>
  T& Make(const std::string& fields) {
    // The component's name is taken from T, so the Animator test gets the same tree as the others.
    const SceneObject& object = Spawn(R"({"components": {"Lamp": {}, ")" + TypeOf<T>().name + "\": " + fields + R"(},
      "children": [{"name": "Body", "children": [{"name": "Ear", "position": [0, 2, 0], "scale": 3}]}]})");
    lamp = object.GetComponent<Lamp>();
    ear = object.transform().Find("Body/Ear");
    return *object.GetComponent<T>();
  }

  Ref<Lamp> lamp;
  Ref<Transform> ear;
};

TEST_F(ClipAnimationTest, TracksDriveTransformsActivityAndFields) {
  // The key "Ear, Horn" lists two targets, of which this tree has only Ear.
  assets.Write("clips/Beast/Wiggle.json", R"({"tracks": {
    "Ear, Horn": {"+position.y": [[0, 0], [1, 4, "QuadIn"]], "*scale": [[0, 1], [1, [1, 2, 3]]],
                  "rotation.y": [[0, 0], [1, 360]]},
    "Body": {"active": [[0, false], [0.4, true]]},
    ".": {"Lamp:tint.a": [[0, 1], [1, 0]]}}})");
  ClipAnimation& animation = Make(R"({"clip": "Beast/Wiggle"})");
  EXPECT_TRUE(animation.IsPlaying("Wiggle"));
  // 20 steps are 0.33 seconds, short of the key at 0.4 that activates Body, so Ear beneath it is
  // still inactive.
  Step(20);
  EXPECT_FALSE(ear->sceneObject().activeInHierarchy());
  Step(10);
  EXPECT_TRUE(ear->sceneObject().activeInHierarchy());
  // At 0.5 seconds QuadIn gives 4 * 0.25 = 1, which is added to the rest height of 2. The scale
  // factor is halfway from 1 to (1, 2, 3), so (1, 1.5, 2) times the rest scale of 3 gives (3, 4.5,
  // 6).
  EXPECT_LT(glm::distance(ear->localPosition(), {0, 3, 0}), 1e-3f);
  EXPECT_LT(glm::distance(ear->localScale(), {3, 4.5f, 6}), 1e-3f);
  EXPECT_NEAR(ear->localEulerAngles().y, 180, 0.1);
  EXPECT_EQ(lamp->tint.r, 1);
  EXPECT_NEAR(lamp->tint.a, 0.5, 1e-3);
  EXPECT_TRUE(lamp->isDirty);

  // The clip has to go on after losing a target. Step 61 passes its end at 1 second, and the last
  // key leaves alpha at exactly 0.
  ear->sceneObject().DestroyImmediate();
  Step(31);
  EXPECT_FALSE(animation.isPlaying());
  EXPECT_EQ(lamp->tint.a, 0);
}

TEST_F(ClipAnimationTest, AKeyedAlphaFadesTheWidgetsBeneath) {
  const SceneObject& group = Spawn(R"({"children": [{"components": {"Image": {}}}],
    "components": {"Widget": {}, "ClipAnimation": {"clip": {"tracks": {".": {"alpha": [[0, 1], [1, 0]]}}}}}})");
  Step(15);
  // A quarter of a second into the fade alpha is 0.75. It is read from the child, which has no key
  // of its own, to show that it is passed down.
  EXPECT_NEAR(group.transform().GetChild(0).GetComponent<Area>()->finalAlpha(), 0.75, 1e-3);
}

TEST_F(ClipAnimationTest, WrapModesDecideThePoseAndHowOftenEventsFire) {
  // Each row holds mode, speed, whether it still plays, x and the number of events. After 3.25
  // seconds Loop has met 0.5 and 1 three times each. Run backwards, it meets 0.5 three times and
  // the end four times, as it wraps there at the very start. PingPong fires at 0.5, 1, 1.5, 2.5
  // and 3 seconds, and is on its way back at 0.75.
  const std::tuple<std::string, float, bool, float, int> cases[] = {{"Once", 1, false, 1, 2},
                                                                    {"ClampForever", 1, true, 1, 2},
                                                                    {"Loop", 1, true, 0.25f, 6},
                                                                    {"Loop", -1, true, 0.75f, 7},
                                                                    {"PingPong", 1, true, 0.75f, 5}};
  for (const auto& [mode, speed, isPlaying, x, ticks] : cases) {
    ClipAnimation& animation = Make(R"({"clip": {"wrapMode": ")" + mode + R"(",
      "events": [[0.5, "Tick"], [1, "Tick"]], "tracks": {"Ear": {"position.x": [[0, 0], [1, 1]]}}}})");
    // The clip starts by itself, so the speed is changed on its state before the first step.
    animation.states()[0].speed = speed;
    Step(195);
    EXPECT_EQ(animation.isPlaying(), isPlaying) << mode;
    EXPECT_NEAR(ear->localPosition().x, x, 1e-3) << mode;
    EXPECT_EQ(lamp->ticks, ticks) << mode;
  }
}

TEST_F(ClipAnimationTest, ACrossFadeBlendsAndReturnsWhatIsNotKeyedToRest) {
  ClipAnimation& animation = Make(R"({"clips": [
    {"name": "Lift", "tracks": {"Ear": {"+position.y": [[0, 2]], "rotation.z": [[0, 340]]}}},
    {"name": "Grow", "wrapMode": "Loop", "length": 1, "tracks": {"Ear": {"scale": [[0, 5]]}}}]})");
  Step(2);
  animation.CrossFade("Grow", 0.5f);
  Step(15);
  // Halfway through the fade, y is between Lift's 2 + 2 = 4 and the rest height 2. The angle goes
  // from 340 up to 360, not down to 0, which gives 350, and the scale is between 3 and 5.
  EXPECT_NEAR(ear->localPosition().y, 3, 1e-3);
  EXPECT_NEAR(ear->localEulerAngles().z, 350, 0.1);
  EXPECT_NEAR(ear->localScale().x, 4, 1e-3);

  // A disabled animation keeps its place in the fade: 30 steps would have finished it, yet the
  // scale is still 4 afterwards.
  animation.setEnabled(false);
  Step(30);
  animation.setEnabled(true);
  EXPECT_TRUE(animation.IsPlaying("Grow"));
  EXPECT_NEAR(ear->localScale().x, 4, 1e-3);
  // 15 steps complete the fade and one goes past it, so y, which Grow does not key, is exactly at
  // rest.
  Step(16);
  EXPECT_EQ(ear->localPosition().y, 2);
}

TEST_F(ClipAnimationTest, AnEndEventMayReplayTheClipOrDestroyTheObject) {
  ClipAnimation& animation = Make(R"({"clip": {"events": [[0.1, "Tick"]]}})");
  int ends = 0;
  // The first two events play the clip again, and the third destroys the object from inside its
  // own event. The count then stays at 3, though a second has room for more rounds of 0.1.
  lamp->onTick = [&] { ++ends < 3 ? void(animation.Play()) : animation.sceneObject().DestroyImmediate(); };
  StepSeconds(1);
  EXPECT_EQ(ends, 3);
}

TEST_F(ClipAnimationTest, FaultyClipsAreRefusedWithTheirPlace) {
  // An unknown component, keys out of time order, an empty key list and an unknown easing each
  // make the load fail with one report that names the file.
  for (const std::string track : {R"("position.q": [[0, 1]])", R"("scale": [[1, 1], [0, 2]])", R"("scale": [])",
                                  R"("scale": [[0, 1, "Wobbly"]])"}) {
    assets.Write("clips/Bad.json", R"({"tracks": {"Ear": {)" + track + "}}}");
    EXPECT_FALSE(Resources::Load<AnimationClip>("Bad"));
    EXPECT_EQ(TakeLog("clips/Bad.json"), 1) << track;
  }
  // These keys are well formed, but nothing on Ear is called glow, so the clip has to meet an
  // object to bring the fault out.
  Make(R"({"clip": {"tracks": {"Ear": {"glow": [[0, 1]]}}}})");
  EXPECT_EQ(TakeLog("glow"), 1);
}

TEST_F(ClipAnimationTest, AnAnimatorRunsItsLayersAndTransitions) {
  Animator& animator = Make<Animator>(R"({"controller": {"parameters": ["Hit"], "layers": [
    {"states": [
      {"clip": {"name": "Idle", "wrapMode": "Loop", "length": 1},
       "transitions": [{"to": "Duck", "trigger": "Hit", "fade": 0.2}]},
      {"clip": {"name": "Duck", "length": 0.5, "tracks": {"Ear": {"position.y": [[0, 0]]}}},
       "transitions": [{"to": "Idle"}]}]},
    {"name": "Glow", "states": [{"speed": 2, "clip": {"tracks": {".": {"tint.g": [[0, 0], [2, 1]]}}}}]}]}})");
  Step(24);
  animator.SetTrigger("Hit");
  // 6 steps are 0.1 seconds, half of the 0.2 second fade, so y is between the rest height 2 and
  // Duck's 0. Idle stays the current state until the fade ends. The second layer runs at double
  // speed, so after 30 steps it is at 1 of 2 seconds and tint.g is 0.5.
  Step(6);
  EXPECT_TRUE(animator.GetCurrentState(0).IsName("Idle"));
  // The first layer is given no name and answers to "Base Layer"; a state is found with or without
  // that prefix.
  EXPECT_TRUE(animator.GetNextState(0).IsName("Base Layer.Duck"));
  EXPECT_NEAR(ear->localPosition().y, 1, 1e-3);
  EXPECT_NEAR(lamp->tint.g, 0.5, 1e-3);
  // 0.3 seconds after the trigger the fade is over, while Duck, 0.5 seconds long, is still
  // running.
  Step(12);
  EXPECT_TRUE(animator.GetCurrentState(0).IsName("Duck"));
  // Duck's transition has no trigger and is taken without one. Idle keys nothing, so y returns to
  // its rest height.
  Step(30);
  EXPECT_TRUE(animator.GetCurrentState(0).loop);
  EXPECT_EQ(ear->localPosition().y, 2);
}

}  // namespace
}  // namespace Engine
