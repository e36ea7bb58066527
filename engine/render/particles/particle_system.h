#pragma once

#include "engine/render/model/model.h"
#include "engine/render/particles/emitter_shape.h"
#include "engine/render/particles/particle_values.h"
#include "engine/render/renderer.h"
#include "engine/scene/callback_list.h"

namespace Engine {

// In its system's simulation space.
struct Particle {
  float age() const { return 1 - remainingLifetime / startLifetime; }  // from 0 to 1

  Vector3 position, velocity;
  float remainingLifetime = 0, startLifetime = 1;  // seconds; it dies in the step that leaves it none
  float size = 1;
  Color color;
  Vector3 axis;  // of tumbling
  float angle = 0, spin = 0;
};

// Emits, moves and shows particles; docs/particles.md describes its fields. Lengths follow its object's scale.
// Disabling it removes its particles.
class ParticleSystem : public Renderer {
 public:
  enum class Space { World, Local };
  enum class Facing { Camera, Flat, Velocity, Tumbling };

  // In data, [time, count].
  struct Burst {
    void Read(const DataNode& node);

    float time = 0;
    int count = 0;
  };

  static void Describe(Fields<ParticleSystem>& fields);

  // These reach the systems of active descendants too. Play starts over, and leaves living particles alone; after Stop
  // they live out their time.
  void Play();
  void Stop();

  // Until it has stopped emitting, and the last particle of its own and of its descendants has died.
  bool isPlaying() const { return seat_.isTaken(); }

  // They may be changed in place.
  std::span<Particle> particles() { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // For the frame loop.
  static void AdvanceAll();

  bool playOnAwake = true;  // each time it is enabled
  float duration = 1;       // seconds of emitting
  float startDelay = 0;
  bool ignoreTimeScale = false;
  Space simulationSpace = Space::World;
  int maxParticles = 200;

  bool emissionEnabled = true;
  float rateOverTime = 0;  // particles a second
  std::vector<Burst> bursts;
  EmitterShape shape;

  Spread startLifetime = 1, startSpeed = 1, startSize = 0.2f, startRotation, spin;
  std::vector<Color> startColors;  // each particle takes one
  Vector3 startVelocity;           // added to what the shape gives
  float gravity = 0;               // downwards, in units a second squared
  float drag = 0;                  // speed falls by a factor of e in 1 / drag seconds
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;

  std::shared_ptr<const Model> model;  // in place of a square
  Facing facing = Facing::Camera;
  float stretch = 1;  // length against width

  CallbackList onFinished;  // when it stops playing by itself

 private:
  void OnEnable() override;
  void OnDisable() override;
  std::string_view defaultShader() const override { return model ? Shader::kLit : Shader::kSprite; }
  void Draw(DrawList& list) override;

  void ForEachInTree(FunctionRef<void(ParticleSystem&)> visit);
  void Restart();
  void Advance();
  void Step(float seconds);
  void Move(float seconds);
  void EmitDue(float seconds);
  void Emit(int count);
  void Finish();
  Matrix4 Placement(const Particle& particle, const Matrix4& space, float scale, const DrawList& list) const;

  std::vector<Particle> particles_;
  RandomSource random_{0};
  float time_ = 0;  // within the duration; negative during the delay
  float owed_ = 0;  // the part of a particle that the rate has yet to emit
  bool isEmitting_ = false;
  RosterSeat seat_;
  Mesh squares_;
};

}  // namespace Engine
