/*
 * Checks ray casts, trigger contacts and moving bodies on small scenes. TriggerLog keeps entries
 * and exits as text, so that a test can compare a whole history at once. Contacts are brought up
 * to date by stepping, so the contact tests change something, step and then read the text, while
 * ray casts are expected to see a moved collider at once.
 */
#include "engine/physics/physics.h"

#include "engine/physics/body_2d.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

// Writes "+" for an entry and "-" for an exit.
struct TriggerLog : Behaviour, TriggerListener {
  void OnTriggerEnter(Collider&) override {
    // Written before the callback, which may destroy this very object.
    text += '+';
    if (onEnter) onEnter();
  }
  void OnTriggerExit(Collider&) override { text += '-'; }

  std::string text;
  std::function<void()> onEnter;
};

class PhysicsTest : public EngineTest {
 protected:
  TriggerLog& AddTrigger() {
    return Spawn(R"({"components": {"BoxCollider": {"isTrigger": true}}})").AddComponent<TriggerLog>();
  }

  TriggerLog& AddMover() {
    return Spawn(R"({"components": {"CharacterMover": {"radius": 0.25}}})").AddComponent<TriggerLog>();
  }
};

TEST_F(PhysicsTest, RaysHitTheNearestSolidThatTheyDoNotStartIn) {
  LoadScene(R"({"objects": [
    {"name": "Home", "components": {"SphereCollider": {}}},
    {"name": "Mist", "position": [2, 0, 0], "components": {"BoxCollider": {"isTrigger": true}}},
    {"name": "Button", "layer": "UI", "position": [3, 0, 0], "components": {"BoxCollider": {}}},
    {"name": "Ball", "position": [9, 0, 0], "scale": 2, "components": {"SphereCollider": {}}},
    {"name": "Diamond", "position": [5, 0, 0.2], "rotation": [0, 45, 0], "components": {"BoxCollider": {}}}]})");
  // The ray starts inside Home, passes through Mist and Button, and stops just short of Diamond,
  // whose surface it would meet at 4.493.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kRight, 4.4f));
  EXPECT_FALSE(Physics::Raycast({0, 1.01f, 0}, kRight, 20));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, kRight, 20, LayerMask::Of(5)));

  // The direction is three units long, yet the distance is still measured in world units.
  const RaycastHit hit = Physics::Raycast({0, 0, 0}, kRight * 3.0f, 20).value();
  EXPECT_EQ(hit.collider->name(), "Diamond");
  // The turned box reaches 0.7071 from its centre. The ray passes 0.2 beside that centre, so it
  // enters at 5 - (0.7071 - 0.2).
  EXPECT_NEAR(hit.distance, 5.2 - 0.7071, 1e-3);
  EXPECT_LT(glm::distance(hit.normal, Normalized({-1, 0, -1})), 1e-2f);

  hit.collider->transform().setPosition({5, 5, 0});
  // With Diamond out of the way, Ball is next: its scale of 2 gives a radius of 1, so 9 - 1 = 8.
  EXPECT_NEAR(Physics::Raycast({0, 0, 0}, kRight, 20).value().distance, 8, 1e-3);
}

TEST_F(PhysicsTest, ContactsFollowFromWhereCollidersAre) {
  TriggerLog& trigger = AddTrigger();
  TriggerLog& mover = AddMover();
  // A solid box in the same place, which must not show up in the mover's text.
  Spawn(R"({"components": {"BoxCollider": {}}})");
  const Ref<BoxCollider> box = trigger.GetComponent<BoxCollider>();
  const auto after = [&](FunctionRef<void()> change) {
    change();
    Step(2);
    // Both sides have to tell the same story. The trigger's text is cleared only after this
    // comparison.
    EXPECT_EQ(std::exchange(mover.text, ""), trigger.text);
    return std::exchange(trigger.text, "");
  };
  EXPECT_EQ(after([] {}), "+");
  EXPECT_EQ(after([&] { box->setSize({1.2f, 3, 1.2f}); }), "");
  // The box ends at 0.6, so the mover is 0.22 away on each axis but 0.31 from the corner, more
  // than its radius of 0.25.
  EXPECT_EQ(after([&] { mover.transform().setPosition({0.82f, 0, 0.82f}); }), "-");
  EXPECT_EQ(after([&] { box->setSize(Vector3(2)); }), "+");
  // Disabling a collider ends the contact without an exit, yet enabling it again reports a new
  // entry.
  EXPECT_EQ(after([&] { box->setEnabled(false); }), "");
  EXPECT_EQ(after([&] { box->setEnabled(true); }), "+");
  EXPECT_EQ(after([&] { trigger.transform().setPosition({9, 0, 0}); }), "-");
  // Keeps the local position, which carries the mover along to the trigger's new place.
  EXPECT_EQ(after([&] { mover.transform().SetParent(trigger.transform(), false); }), "+");
  EXPECT_EQ(after([&] { mover.sceneObject().SetActive(false); }), "");
}

TEST_F(PhysicsTest, AListenerMayDestroyTriggersThatAreStillToBeReported) {
  TriggerLog& first = AddTrigger();
  TriggerLog& second = AddTrigger();
  const TriggerLog& mover = AddMover();
  // Whichever trigger is reported first destroys both, so the mover may hear of only one.
  first.onEnter = second.onEnter = [&] {
    first.sceneObject().DestroyImmediate();
    second.sceneObject().DestroyImmediate();
  };
  Step(3);
  EXPECT_EQ(mover.text, "+");
}

TEST_F(PhysicsTest, ABodyCarriesItsColliderThroughATrigger) {
  const TriggerLog& trigger = AddTrigger();
  const SceneObject& body = Spawn(R"({"position": [-2, 0, 0],
    "components": {"BoxCollider": {}, "Body2D": {"velocity": [4, 0], "angularVelocity": 90}}})");
  StepSeconds(1);
  // The body goes from -2 to 2 in one second, through the trigger at 0 and out again.
  EXPECT_EQ(trigger.text, "+-");
  EXPECT_NEAR(body.transform().position().x, 2, 0.1);
  EXPECT_NEAR(body.transform().eulerAngles().z, 90, 2);
}

}  // namespace
}  // namespace Engine
