#pragma once

#include "engine/core/callback.h"
#include "engine/render/particles/particle_system.h"

// Draws the particles of its object's system along the local Z axis into a target, swaying on the way, and counts them
// as they arrive.
class VacuumParticles : public Engine::Behaviour {
 public:
  using OnStep = Engine::Callback<int>;        // how many have arrived
  using OnProgress = Engine::Callback<float>;  // their share of the burst
  using OnFinish = Engine::Callback<>;

  static void Describe(Engine::Fields<VacuumParticles>& fields);

  void Init();
  void Play(OnStep onStep, OnProgress onProgress, OnFinish onFinish);
  void Stop() { setEnabled(false); }
  bool isAutoPlay() const { return autoPlay; }

  // Starts the count afresh.
  void SetBurstAmount(int amount);

  void SetCallbacks(OnStep onStep, OnProgress onProgress, OnFinish onFinish);
  void SetOnStepCallback(OnStep callback) { onStep_ = std::move(callback); }
  void SetOnProgressCallback(OnProgress callback) { onProgress_ = std::move(callback); }
  void SetOnFinishCallback(OnFinish callback) { onFinish_ = std::move(callback); }

 private:
  void Start() override;
  void LateUpdate() override;

  Engine::Vector3 VelocityAt(const Engine::Vector3& position) const;
  void CountArrival();

  bool autoPlay = true;
  float suctionVel = 5;  // units a second along Z
  float shapeZ = 10;     // where particles are born
  float shapeRad = 1;
  float uDEccentricity = 2;  // how quickly the sway dies down towards the target
  Engine::Vector2 sinFrequency{1, 1};
  Engine::Vector2 sinMultiplier{1, 1};
  Engine::Ref<Engine::Transform> targetPos;

  Engine::Ref<Engine::ParticleSystem> ps;
  OnStep onStep_;
  OnProgress onProgress_;
  OnFinish onFinish_;
  int totalParticles = 0;
  int finishedParticles = 0;
  bool isPlayed = false;
  bool isFinished = false;
};
