/*
 * Runs two bursts on one object and checks that the particles arrive and that the finish callback
 * runs exactly once per burst.
 */
#include "game/core/effects/particle_burst_control.h"
#include "game/core/registration.h"
#include "tests/support/engine_test.h"

namespace {

using ParticleBurstTest = EngineTest;

TEST_F(ParticleBurstTest, EveryParticleOfEachBurstIsDrawnInAndCounted) {
  RegisterCoreClasses();
  const auto burst =
      Spawn(R"({"components": {"ParticleSystem": {"playOnAwake": false}, "VacuumParticles": {"autoPlay": false},
                                              "ParticleBurstControl": {"ps": ".", "vp": "."}}})")
          .GetComponent<ParticleBurstControl>();
  // An amount of 50 is shown with only 10 particles, while 3 gets one for each.
  for (const auto& [amount, particles] : {std::pair(50, 10), std::pair(3, 3)}) {
    int arrived = 0, finishes = 0;
    burst->Init(amount, true, {burst, [&](int count) { arrived = count; }}, {}, {burst, [&] { ++finishes; }});
    // The callbacks write to locals of this round, so the burst has to finish before the round
    // ends.
    StepSeconds(3);
    EXPECT_EQ(std::tuple(burst->amount(), arrived, finishes), std::tuple(particles, particles, 1));
  }
}

}  // namespace
