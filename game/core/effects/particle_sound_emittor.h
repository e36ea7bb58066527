#pragma once

#include "engine/audio/audio_manager.h"
#include "engine/render/particles/particle_system.h"

// Plays one sound in each frame in which a system gains particles, and another when it loses some.
class ParticleSoundEmittor : public Engine::Behaviour {
 public:
  static void Describe(Engine::Fields<ParticleSoundEmittor>& fields) {
    fields.Add("ps", &ParticleSoundEmittor::ps);
    fields.Add("birthSound", &ParticleSoundEmittor::birthSound).Add("deathSound", &ParticleSoundEmittor::deathSound);
  }

 private:
  void Start() override {
    if (!ps) ps = GetComponent<Engine::ParticleSystem>();
  }

  void Update() override {
    const int count = ps->particleCount();
    if (count != numberOfParticles) Engine::AudioManager::Play(count > numberOfParticles ? birthSound : deathSound);
    numberOfParticles = count;
  }

  Engine::Ref<Engine::ParticleSystem> ps;
  std::string birthSound, deathSound;  // empty for none
  int numberOfParticles = 0;
};
