/*
 * Runs particle effects for a set stretch of game time and then looks at their particles. The
 * tests cover how many are emitted, when an effect with a child effect counts as finished, how
 * gravity and a stopped clock act on them, and whether they stay behind when their object moves.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/core/time.h"
#include "tests/support/engine_test.h"
#include "tests/support/pixels.h"

namespace Engine {
namespace {

class ParticleSystemTest : public EngineTest {
 protected:
  // The fields are the inside of a JSON object; the rest follows the components, so it has to
  // begin with its own comma.
  ParticleSystem& Effect(const std::string& fields, const std::string& rest = "") {
    return *Spawn(R"({"components": {"ParticleSystem": {)" + fields + "}}" + rest + "}").GetComponent<ParticleSystem>();
  }
};

TEST_F(ParticleSystemTest, EmitsWhatIsDue) {
  // Only whole particles that are due count: 10 a second for 0.55 seconds gives 5, and after a
  // delay of 0.65 the remaining 0.35 seconds give 3. The burst at 1.5 seconds is still to come, so
  // the first case has 3 + 4.
  const std::pair<std::string, int> afterOneSecond[] = {
      {R"("bursts": [[0, 3], [0.5, 4], [1.5, 9]], "duration": 2)", 7},
      {R"("bursts": [[0, 2]], "duration": 0)", 2},
      {R"("bursts": [[0, 2]], "playOnAwake": false)", 0},
      {R"("rateOverTime": 10, "duration": 0.55)", 5},
      {R"("rateOverTime": 10, "startDelay": 0.65)", 3},
      {R"("rateOverTime": 1000, "maxParticles": 30)", 30},
  };
  for (const auto& [fields, count] : afterOneSecond) {
    // A lifetime of five seconds keeps any particle from expiring before the count.
    const ParticleSystem& effect = Effect(R"("startLifetime": 5, )" + fields);
    StepSeconds(1);
    EXPECT_EQ(effect.particleCount(), count) << fields;
  }
}

TEST_F(ParticleSystemTest, APooledEffectEndsWithItsLastLayerAndPlaysAgainElsewhere) {
  ParticleSystem& effect = Effect(R"("duration": 0.1, "bursts": [[0, 1]], "startLifetime": 0.2)",
                                  R"(, "children": [{"components": {"ParticleSystem": {"bursts": [[0.3, 1]]}}}])");
  int ends = 0;
  // Switches the object off from within the effect's own callback, as a pool would.
  effect.onFinished.Add(effect, [&] {
    ++ends;
    effect.sceneObject().SetActive(false);
  });
  // The parent's only particle is gone after 0.2 seconds, but the child bursts at 0.3 and its
  // particle is still alive at 1.2, so the effect may not end yet.
  StepSeconds(1.2);
  EXPECT_TRUE(effect.sceneObject().activeSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(effect.sceneObject().activeSelf());
  EXPECT_EQ(ends, 1);

  effect.sceneObject().SetActive(true);
  effect.transform().setPosition({7, 0, 0});
  // Switching the object on plays the effect from its start: the burst at 0 comes again, at the
  // new position and with nothing left over from the first run.
  Step();
  ASSERT_EQ(effect.particleCount(), 1);
  EXPECT_EQ(effect.particles()[0].position, Vector3(7, 0, 0));
}

TEST_F(ParticleSystemTest, FollowsGameTimeAndLeavesTheGamesRandomSourceAlone) {
  Random::Seed(5);
  // The lifetime is a range, so the effect has to draw a random number. It must come from
  // elsewhere: the game's source still has to give its first number after the seed.
  ParticleSystem& effect = Effect(R"("bursts": [[0, 1]], "startSpeed": 0, "gravity": 10, "startLifetime": [2, 3])");
  StepSeconds(1);
  Time::setTimeScale(0);
  StepSeconds(5);
  ASSERT_EQ(effect.particleCount(), 1);
  // One second of falling gives 10 / 2 = 5 units. Had the five seconds at time scale 0 counted,
  // the particle would have outlived its three seconds at most and be gone.
  EXPECT_NEAR(effect.particles()[0].position.y, -5, 0.2f);
  EXPECT_EQ(Random::Range(0, 1 << 30), RandomSource(5).Range(0, 1 << 30));
}

TEST_F(ParticleSystemTest, OnlyLocalParticlesMoveWithTheirObject) {
  host.options.size = {100, 100};
  Spawn(R"({"position": [0, 0, -5], "components": {"Camera": {"orthographic": true}}})");
  const std::string still = R"("bursts": [[0, 1]], "startSpeed": 0, "startSize": 1, )";
  ParticleSystem& left = Effect(still + R"("startColors": ["#FF0000"])");
  ParticleSystem& carried =
      Effect(still + R"("simulationSpace": "Local", "model": {"solids": ["box 1 #00FF00 glow"]})");
  Step();
  for (ParticleSystem* effect : {&left, &carried}) effect->transform().setPosition({3, 0, 0});
  // Ten pixels make a unit, so a move by 3 takes the local particle from column 50 to 80, while
  // the other stays where it was emitted.
  EXPECT_EQ(HexAt(*Screenshot(), 50, 50) + HexAt(*Screenshot(), 80, 50), "FF000000FF00");
}

}  // namespace
}  // namespace Engine
