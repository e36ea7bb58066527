/*
 * Keeps a roster of enabled bodies and moves each by its velocities, one fixed time step per
 * StepAll. Enabling also enters a body among the trigger visitors, and disabling undoes both.
 */
#include "engine/physics/body_2d.h"

#include "engine/core/time.h"
#include "engine/physics/triggers.h"

namespace Engine {
namespace {

Roster<Body2D> bodies;

}  // namespace

void Body2D::Describe(Fields<Body2D>& fields) {
  fields.Add("velocity", &Body2D::velocity).Add("angularVelocity", &Body2D::angularVelocity);
}

void Body2D::StepAll() {
  bodies.ForEach([](Body2D& body) { body.Step(); });
}

void Body2D::OnEnable() {
  bodies.Join(*this, seat_);
  Triggers::visitors().Join(*this, visitorSeat_);
}

void Body2D::OnDisable() {
  bodies.Leave(seat_);
  Triggers::visitors().Leave(visitorSeat_);
}

void Body2D::Step() {
  Transform& own = transform();
  // A body at rest leaves its transform unwritten.
  if (velocity != Vector2(0)) own.setPosition(own.position() + Vector3(velocity * Time::kFixedDeltaTime, 0));
  if (angularVelocity != 0) {
    // The new turn multiplies from the left, so it is about the fixed Z axis and not the object's
    // own. Normalizing keeps rounding errors from building up over many steps.
    own.setRotation(glm::normalize(AngleAxis(angularVelocity * Time::kFixedDeltaTime, kForward) * own.rotation()));
  }
}

}  // namespace Engine
