/*
 * Steers each live particle by rewriting its velocity every frame until it reaches the plane z =
 * 0, where it is expired and counted. Init prepares the system once, and Start or Play, whichever
 * comes first, triggers it. SetBurstAmount gives the total that progress and the finish are
 * measured against.
 */
#include "game/core/effects/vacuum_particles.h"

#include <cmath>

#include "engine/core/time.h"

using namespace Engine;

void VacuumParticles::Describe(Fields<VacuumParticles>& fields) {
  fields.Add("autoPlay", &VacuumParticles::autoPlay)
      .Add("suctionVel", &VacuumParticles::suctionVel)
      .Add("shapeZ", &VacuumParticles::shapeZ)
      .Add("shapeRad", &VacuumParticles::shapeRad)
      .Add("uDEccentricity", &VacuumParticles::uDEccentricity)
      .Add("sinFrequency", &VacuumParticles::sinFrequency)
      .Add("sinMultiplier", &VacuumParticles::sinMultiplier)
      .Add("targetPos", &VacuumParticles::targetPos);
}

// A Play that came before the first frame stands.
void VacuumParticles::Start() {
  Init();
  if (!isPlayed) setEnabled(autoPlay);
}

void VacuumParticles::Init() {
  // `ps` doubles as the mark that this has run, so later calls leave the system and the position
  // alone.
  if (ps) return;
  if (targetPos) transform().setPosition(targetPos->position());
  ps = GetComponent<ParticleSystem>();
  ps->simulationSpace = ParticleSystem::Space::Local;
  ps->shape.position = kForward * shapeZ;
  ps->shape.radius = shapeRad;
  // The time to cross at constant speed: 10 units at 5 a second take 2 seconds.
  ps->startLifetime = shapeZ / suctionVel;
}

void VacuumParticles::Play(OnStep onStep, OnProgress onProgress, OnFinish onFinish) {
  Init();
  SetCallbacks(std::move(onStep), std::move(onProgress), std::move(onFinish));
  isPlayed = true;
  isFinished = false;
  setEnabled(true);
}

void VacuumParticles::SetBurstAmount(int amount) {
  totalParticles = amount;
  finishedParticles = 0;
  isFinished = false;
}

void VacuumParticles::SetCallbacks(OnStep onStep, OnProgress onProgress, OnFinish onFinish) {
  SetOnStepCallback(std::move(onStep));
  SetOnProgressCallback(std::move(onProgress));
  SetOnFinishCallback(std::move(onFinish));
}

void VacuumParticles::LateUpdate() {
  if (isFinished) return;
  int arrivals = 0;
  for (Particle& particle : ps->particles()) {
    // Taken first, so VelocityAt never divides by a z of zero.
    if (particle.position.z <= 0) {
      particle.remainingLifetime = 0;
      ++arrivals;
    } else {
      particle.velocity = VelocityAt(particle.position);
      // Whatever was born on the far side of the emitter would otherwise die on the way, uncounted.
      particle.remainingLifetime = std::max(particle.remainingLifetime, 2 * Time::kLongestFrame);
    }
  }
  // Afterwards, since a callback may restart the system.
  while (arrivals-- > 0) CountArrival();
}

Vector3 VacuumParticles::VelocityAt(const Vector3& position) const {
  // The z part always comes to -suctionVel, and x and y shrink in step with z, so the path ends on
  // the axis. From (1, 0, 10) at speed 5 this gives (-0.5, 0, -5).
  const Vector3 straight = position * (-suctionVel / position.z);
  // With the defaults the sway is 5 at z = 10 but 1.25 at z = 5, and nothing at the target.
  const float sway = std::pow(position.z / shapeZ, uDEccentricity) * suctionVel;
  const Vector2 wave = glm::sin(static_cast<float>(Time::time()) * sinFrequency + position.z);
  return straight + Vector3(sway * sinMultiplier * wave, 0);
}

void VacuumParticles::CountArrival() {
  onStep_(++finishedParticles);
  // Without a total there is no share to report and no finish, only steps.
  if (totalParticles <= 0) return;
  onProgress_(static_cast<float>(finishedParticles) / static_cast<float>(totalParticles));
  if (finishedParticles != totalParticles) return;
  // Set before the callback, so that a new burst begun inside it can clear the flag and keep it
  // cleared.
  isFinished = true;
  onFinish_();
}
