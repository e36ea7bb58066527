/*
 * Compares the trigger overlaps of this frame with the contacts still open, and reports the
 * differences as exits and entries. Update fills the overlaps from the colliders of each visitor's
 * object before any listener runs. Listeners may disable colliders meanwhile, which reaches Forget
 * and shortens both lists.
 */
#include "engine/physics/triggers.h"

#include <algorithm>

#include "engine/physics/broad_phase.h"

namespace Engine {
namespace {

struct Contact {
  // Two triggers that are both visitors find each other, and still make one contact.
  bool operator==(const Contact& other) const {
    return (visitor == other.visitor && trigger == other.trigger) ||
           (visitor == other.trigger && trigger == other.visitor);
  }

  Collider* visitor;
  Collider* trigger;
};

std::vector<Contact> contacts;  // entered and not yet left
std::vector<Contact> overlaps;  // found in this frame
std::vector<BroadPhase::Candidate> nearby;

bool Holds(const std::vector<Contact>& list, const Contact& contact) {
  return std::ranges::find(list, contact) != list.end();
}

void FindOverlaps(Collider& visitor) {
  const Shape shape = visitor.shape();
  BroadPhase::Find(shape.bounds(), BroadPhase::Kind::Trigger, nearby);
  for (const auto& [trigger, triggerShape] : nearby) {
    const bool isOwn = &trigger->sceneObject() == &visitor.sceneObject();
    if (!isOwn && Overlap(shape, triggerShape)) overlaps.push_back({&visitor, trigger});
  }
}

// Takes the contact by value, since a listener can make Forget erase the element it came from.
void Report(Contact contact, void (TriggerListener::*method)(Collider&)) {
  contact.trigger->sceneObject().Notify(method, *contact.visitor);
  contact.visitor->sceneObject().Notify(method, *contact.trigger);
}

// A listener may end other contacts, so each of these searches afresh and reports one change. False when none is left.
bool ReportAnExit() {
  const auto ended = std::ranges::find_if(contacts, [](const Contact& contact) { return !Holds(overlaps, contact); });
  if (ended == contacts.end()) return false;
  // Copied first, because the erase invalidates the iterator.
  const Contact contact = *ended;
  contacts.erase(ended);
  Report(contact, &TriggerListener::OnTriggerExit);
  return true;
}

bool ReportAnEntry() {
  // Overlaps may hold both (A, B) and (B, A). Once the first is in contacts, the second counts as
  // held and is not entered again.
  const auto begun = std::ranges::find_if(overlaps, [](const Contact& overlap) { return !Holds(contacts, overlap); });
  if (begun == overlaps.end()) return false;
  // Joins the list before the listeners hear of it, so that a Forget from one of them can still
  // remove it.
  Report(contacts.emplace_back(*begun), &TriggerListener::OnTriggerEnter);
  return true;
}

}  // namespace

Roster<Behaviour>& Triggers::visitors() {
  static Roster<Behaviour> roster;
  return roster;
}

void Triggers::Forget(const Collider& collider) {
  const auto involves = [&](const Contact& contact) {
    return contact.visitor == &collider || contact.trigger == &collider;
  };
  // Both lists must let go: a contact left here would later be reported as an exit, and an overlap
  // left below as an entry, each through a pointer to a collider that may be gone.
  std::erase_if(contacts, involves);
  std::erase_if(overlaps, involves);
}

void Triggers::Update() {
  overlaps.clear();
  visitors().ForEach([](Behaviour& visitor) {
    for (const auto& behaviour : visitor.sceneObject().behaviours()) {
      auto* collider = dynamic_cast<Collider*>(behaviour.get());
      if (collider && collider->isActiveAndEnabled()) FindOverlaps(*collider);
    }
  });
  while (ReportAnExit() || ReportAnEntry()) continue;
}

}  // namespace Engine
