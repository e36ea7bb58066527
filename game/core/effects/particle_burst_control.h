#pragma once

#include "game/core/effects/vacuum_particles.h"

// One burst of particles whose number stands for an amount, such as of coins won. The callbacks go to `vp`, if it is
// set.
class ParticleBurstControl : public Engine::Behaviour {
 public:
  using OnStep = VacuumParticles::OnStep;
  using OnProgress = VacuumParticles::OnProgress;
  using OnFinish = VacuumParticles::OnFinish;

  static void Describe(Engine::Fields<ParticleBurstControl>& fields);

  // Scales a large amount down to a number of particles.
  void Init(int amount, bool play, OnStep onStep = {}, OnProgress onProgress = {}, OnFinish onFinish = {});
  void Play(int amount, OnStep onStep = {}, OnProgress onProgress = {}, OnFinish onFinish = {});

  // -1 until Init.
  int amount() const { return burstAmount; }

  void SetCallbacks(OnStep onStep, OnProgress onProgress, OnFinish onFinish);
  void SetOnStepCallback(OnStep callback);
  void SetOnProgressCallback(OnProgress callback);
  void SetOnFinishCallback(OnFinish callback);

 private:
  Engine::Ref<Engine::ParticleSystem> ps;
  Engine::Ref<VacuumParticles> vp;
  int burstAmountMin = 5;
  float burstAmountScale = 0.1f;
  int burstAmountAdd = 5;
  int burstAmount = -1;
};
