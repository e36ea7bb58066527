/*
 * Turns an amount into a particle count, fires that many as a single burst at time zero, and hands
 * the count and callbacks to `vp`, which reports arrivals.
 */
#include "game/core/effects/particle_burst_control.h"

using namespace Engine;

void ParticleBurstControl::Describe(Fields<ParticleBurstControl>& fields) {
  fields.Add("ps", &ParticleBurstControl::ps)
      .Add("vp", &ParticleBurstControl::vp)
      .Add("burstAmountMin", &ParticleBurstControl::burstAmountMin)
      .Add("burstAmountScale", &ParticleBurstControl::burstAmountScale)
      .Add("burstAmountAdd", &ParticleBurstControl::burstAmountAdd);
}

void ParticleBurstControl::Init(int amount, bool play, OnStep onStep, OnProgress onProgress, OnFinish onFinish) {
  const bool isSmall = burstAmountMin >= 1 && amount <= burstAmountMin;
  // With the default fields, 5 stays 5, while 100 becomes 10 + 5 = 15. A minimum below 1 sends
  // every amount through the scaling.
  burstAmount = isSmall ? amount : RoundToInt(burstAmountScale * static_cast<float>(amount)) + burstAmountAdd;
  if (play) Play(burstAmount, std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::Play(int amount, OnStep onStep, OnProgress onProgress, OnFinish onFinish) {
  // This changes only the local count, so after Init with 0 the burst has the minimum while
  // amount() still answers 0.
  if (amount <= 0) amount = burstAmountMin;
  sceneObject().SetActive(true);
  // Comes before ps->Play, since it sets the shape and lifetime that particles are born with in
  // the system `vp` drives.
  if (vp) vp->Init();
  ps->emissionEnabled = true;
  ps->rateOverTime = 0;
  ps->bursts = {{.time = 0, .count = amount}};
  ps->Play();
  if (!vp) return;

  vp->SetBurstAmount(amount);
  // One that plays by itself needs only the callbacks; any other has to be enabled by its own
  // Play.
  const auto hand = vp->isAutoPlay() ? &VacuumParticles::SetCallbacks : &VacuumParticles::Play;
  (*vp.*hand)(std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::SetCallbacks(OnStep onStep, OnProgress onProgress, OnFinish onFinish) {
  if (vp) vp->SetCallbacks(std::move(onStep), std::move(onProgress), std::move(onFinish));
}

void ParticleBurstControl::SetOnStepCallback(OnStep callback) {
  if (vp) vp->SetOnStepCallback(std::move(callback));
}

void ParticleBurstControl::SetOnProgressCallback(OnProgress callback) {
  if (vp) vp->SetOnProgressCallback(std::move(callback));
}

void ParticleBurstControl::SetOnFinishCallback(OnFinish callback) {
  if (vp) vp->SetOnFinishCallback(std::move(callback));
}
