/*
 * Runs particle systems from birth to finish. Restarting a system resets its clock and gives it a
 * seat in a shared roster, and the frame loop walks that roster, letting each system move its
 * living particles and then emit new ones. A system that has run dry keeps its seat until those
 * beneath it have too, then gives it up and fires onFinished. Disabling gives up the seat at once
 * and fires nothing.
 */
#include "engine/render/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/host/application.h"

namespace Engine {
namespace {

// In seconds. It is also the floor for lifetimes, which Particle::age() divides by.
constexpr float kShortestDuration = 0.01f;

// The systems that are advanced each frame; holding a seat here is what isPlaying() reports.
Roster<ParticleSystem> playing;

// Each play scatters differently, and the same way again in a game with the same seed.
uint64_t NextSeed() {
  // Shared by all systems, so those restarted by one Play get different sums: the host's seed plus
  // 1, plus 2 and so on.
  static uint64_t plays = 0;
  return RandomSource(Application::host().seed() + ++plays).NextBits();
}

}  // namespace

void ParticleSystem::Burst::Read(const DataNode& node) {
  const std::vector<DataNode> items = node.items();
  // Checked before both items are indexed below.
  if (items.size() != 2) node.Fail("expected [time, count]");
  time = items[0].AsFloat();
  count = items[1].AsInt();
}

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
  fields.Inherit<Renderer>()
      .Add("playOnAwake", &ParticleSystem::playOnAwake)
      .Add("duration", &ParticleSystem::duration)
      .Add("startDelay", &ParticleSystem::startDelay)
      .Add("ignoreTimeScale", &ParticleSystem::ignoreTimeScale)
      .Add("simulationSpace", &ParticleSystem::simulationSpace)
      .Add("maxParticles", &ParticleSystem::maxParticles)
      .Add("emissionEnabled", &ParticleSystem::emissionEnabled)
      .Add("rateOverTime", &ParticleSystem::rateOverTime)
      .Add("bursts", &ParticleSystem::bursts)
      .Add("shape", &ParticleSystem::shape)
      .Add("startLifetime", &ParticleSystem::startLifetime)
      .Add("startSpeed", &ParticleSystem::startSpeed)
      .Add("startSize", &ParticleSystem::startSize)
      .Add("startRotation", &ParticleSystem::startRotation)
      .Add("spin", &ParticleSystem::spin)
      .Add("startColors", &ParticleSystem::startColors)
      .Add("startVelocity", &ParticleSystem::startVelocity)
      .Add("gravity", &ParticleSystem::gravity)
      .Add("drag", &ParticleSystem::drag)
      .Add("sizeOverLife", &ParticleSystem::sizeOverLife)
      .Add("colorOverLife", &ParticleSystem::colorOverLife)
      .Add("model", &ParticleSystem::model)
      .Add("facing", &ParticleSystem::facing)
      .Add("stretch", &ParticleSystem::stretch)
      .Add("onFinished", &ParticleSystem::onFinished)
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop);
}

// A disabled system that is reached takes no seat, but its isEmitting_ is set, which makes
// OnEnable start it later even without playOnAwake.
void ParticleSystem::Play() {
  ForEachInTree([](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
  // The seat is kept, so living particles go on moving and Advance can still notice the end.
  ForEachInTree([](ParticleSystem& system) { system.isEmitting_ = false; });
}

void ParticleSystem::AdvanceAll() {
  // The roster can change during this walk: Finish gives up seats, and onFinished handlers may
  // play systems again.
  playing.ForEach([](ParticleSystem& system) { system.Advance(); });
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake || isEmitting_) Restart();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  playing.Leave(seat_);
  // Cleared together with isEmitting_, so that enabling it again starts from nothing, and only if
  // playOnAwake is set or Play was called meanwhile.
  particles_.clear();
  isEmitting_ = false;
}

void ParticleSystem::ForEachInTree(FunctionRef<void(ParticleSystem&)> visit) {
  sceneObject().Search([&](SceneObject& object) {
    for (const auto& behaviour : object.behaviours()) {
      if (auto* system = dynamic_cast<ParticleSystem*>(behaviour.get())) visit(*system);
    }
    // No object is ever reported as the one sought, so the search runs through the whole tree.
    return false;
  });
}

// Nothing is emitted before the next step, by when a pooled copy has been put in its place.
void ParticleSystem::Restart() {
  random_ = RandomSource(NextSeed());
  // A delay of 0.5 starts the clock at -0.5, and emission by rate begins once it passes 0.
  time_ = -startDelay;
  owed_ = 0;
  isEmitting_ = true;
  if (isActiveAndEnabled()) playing.Join(*this, seat_);
}

// The tree is searched only when this system itself has nothing left, which spares busy systems
// the walk each frame.
void ParticleSystem::Advance() {
  Step(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
  if (isEmitting_ || !particles_.empty()) return;

  bool anyAlive = false;
  ForEachInTree([&](ParticleSystem& system) {
    // A disabled system may have isEmitting_ set without a seat. It would never advance, so
    // counting it would keep this one playing until it was enabled.
    anyAlive |= system.isPlaying() && (system.isEmitting_ || !system.particles_.empty());
  });
  if (!anyAlive) Finish();
}

void ParticleSystem::Step(float seconds) {
  // Moving comes first, so that new particles are shown where they were born and lose no lifetime
  // in their first step.
  Move(seconds);
  if (isEmitting_) EmitDue(seconds);
}

void ParticleSystem::Move(float seconds) {
  // World velocities are in world units, so gravity is scaled here. Local ones are scaled and
  // turned by localToWorld when drawn, so here only the rotation is undone, to keep gravity
  // pointing down in the world.
  const Vector3 down = simulationSpace == Space::World ? -kUp * std::abs(transform().lossyScale().y)
                                                       : Inverse(transform().rotation()) * -kUp;
  // Exponential, so drag does not depend on the frame rate: two steps of 0.1 seconds keep as much
  // speed as one of 0.2.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.remainingLifetime -= seconds;
    particle.velocity = (particle.velocity + down * (gravity * seconds)) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

// A burst belongs to the step that begins at or before its time and ends after it. Even one that is set later than the
// duration happens, since that is never what an author wants to lose.
void ParticleSystem::EmitDue(float seconds) {
  const float period = std::max(duration, kShortestDuration);
  const float from = time_, to = time_ + seconds;
  for (const Burst& burst : bursts) {
    // With a duration of 1, a burst set for 5 happens at 0.999. As the step's end is excluded, a
    // burst at 0.5 is left out of the step from 0.25 to 0.5 and falls in the next, so it never
    // happens twice; a step of no length emits none.
    if (const float due = std::min(burst.time, period * 0.999f); due >= from && due < to) Emit(burst.count);
  }
  // Only the part of the step between 0 and the period counts. At 10 a second, a step of 0.25
  // makes 2.5 due: 2 are emitted and 0.5 is carried over, so the next such step emits 3.
  owed_ += rateOverTime * std::max(0.f, std::min(to, period) - std::max(from, 0.f));
  const int whole = FloorToInt(owed_);
  owed_ -= static_cast<float>(whole);
  Emit(whole);

  time_ = to;
  isEmitting_ = to < period;
}

void ParticleSystem::Emit(int count) {
  // What exceeds maxParticles is dropped, not owed. The difference turns negative if the limit is
  // lowered below the living count, which the next line catches.
  count = std::min(count, maxParticles - particleCount());
  if (!emissionEnabled || count <= 0) return;
  // World particles are placed once, at birth, and do not follow the object afterwards. Local ones
  // stay untransformed until Draw applies the object's matrix.
  const Matrix4 space = simulationSpace == Space::World ? transform().localToWorld() : Matrix4(1);
  // A random start for the even spacing: a burst of 4 lies a quarter turn apart, but not at the
  // same places each time.
  const float firstTurn = random_.Range(0.f, 1.f);
  for (int i = 0; i < count; ++i) {
    const EmitterShape::Birth birth =
        shape.Draw(random_, firstTurn + static_cast<float>(i) / static_cast<float>(count));
    Particle& particle = particles_.emplace_back();
    particle.position = space * Vector4(birth.position, 1);
    // startVelocity is added before the transform, so in either space it turns and scales with the
    // object.
    particle.velocity = space * Vector4(birth.direction * startSpeed.Draw(random_) + startVelocity, 0);
    particle.startLifetime = particle.remainingLifetime = std::max(startLifetime.Draw(random_), kShortestDuration);
    particle.size = startSize.Draw(random_);
    if (!startColors.empty()) particle.color = startColors[random_.Range(0, static_cast<int>(startColors.size()))];
    particle.axis = RandomDirection(random_);
    particle.angle = startRotation.Draw(random_);
    particle.spin = spin.Draw(random_);
  }
}

void ParticleSystem::Finish() {
  // The seat goes first, so that isPlaying() is false for the handlers and one that calls Play
  // keeps the seat it gains.
  playing.Leave(seat_);
  onFinished.Fire();
}

}  // namespace Engine
