/*
 * Checks the helpers that create, find, show, place and observe scene objects. Most tests build a
 * small hierarchy, call a helper and read the result back from the transforms or objects
 * themselves. Several helpers come in a transform form and an object form that treat children and
 * inactive branches differently, so they are not interchangeable. Tests of contacts and queued
 * drawing advance the engine by steps before looking.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "framework/foundation/editor/debug_draw_queue.h"
#include "framework/foundation/registration.h"
#include "framework/foundation/scene/collider_event_proxy.h"
#include "framework/foundation/scene/collider_extension.h"
#include "framework/foundation/scene/finder.h"
#include "framework/foundation/scene/tag_data.h"
#include "framework/foundation/scene/template_util.h"
#include "framework/foundation/scene/transform_extension.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct Mark : Behaviour {};

class SceneHelpersTest : public EngineTest {
 protected:
  // The constructor runs before SetUp and the test body, so the classes are known by the time an
  // object is built from JSON.
  SceneHelpersTest() { RegisterFoundationClasses(); }
};

TEST_F(SceneHelpersTest, TemplatesAreCopiedInWorldSpaceAndFailedLoadsAreLogged) {
  assets.Write("templates/Characters/Hero.json", "{}");
  Transform& parent = TemplateUtil::CreateEmpty("Stage", nullptr, {5, 0, 0})->transform();
  // The position is in world space: x = 1 under a parent at 5 gives a local x of -4. The copy is
  // named after the last part of the template's path.
  const Ref<SceneObject> hero = TemplateUtil::Instantiate("Characters/Hero", parent, {1, 2, 3});
  EXPECT_EQ(Scene::Find("Stage/Hero"), hero);
  EXPECT_EQ(hero->transform().localPosition(), Vector3(-4, 2, 3));

  EXPECT_FALSE(TemplateUtil::Instantiate("Nobody", parent));
  EXPECT_FALSE(TemplateUtil::Load<Mark>("Characters/Hero"));
  EXPECT_FALSE(TemplateUtil::Load(""));
  // Three failed loads leave three log entries in two wordings, and neither searched text contains
  // the other.
  EXPECT_EQ(TakeLog("[ORVANE::TemplateUtil] Load:: not loaded, res="), 2);
  EXPECT_EQ(TakeLog("[ORVANE::TemplateUtil] Load:: res="), 1);
}

TEST_F(SceneHelpersTest, GetOrCreateFindsWhatItMade) {
  const Ref<Transform> top = TemplateUtil::GetOrCreateTransform("A/B");
  // The object made for the path "A/B" is found again by its last name alone.
  EXPECT_EQ(TemplateUtil::GetOrCreateTransform("B"), top);
  const Ref<Transform> child = TemplateUtil::GetOrCreateTransform("C/D", top);
  EXPECT_EQ(TemplateUtil::GetOrCreateTransform("C/D", top), child);
  EXPECT_EQ(TemplateUtil::RenameTransform("B", "E"), top);
  // No object is called B after the renaming, and renaming does not create one.
  EXPECT_FALSE(TemplateUtil::RenameTransform("B", "F"));
}

TEST_F(SceneHelpersTest, ItemsShowASelectionOrAProgress) {
  std::vector<Ref<Transform>> items;
  for (int i = 0; i < 5; ++i) items.emplace_back(SceneObject::Create("Item").transform());
  // Draws the active items as # and the others as a dot, so a whole state compares as one text.
  const auto shown = [&](bool onlyOne, bool reversed) {
    SceneObjectExtension::ToggleItems(items, 2, onlyOne, reversed);
    std::string picture;
    for (const Ref<Transform>& item : items) picture += item->sceneObject().activeSelf() ? '#' : '.';
    return picture;
  };
  EXPECT_EQ(shown(true, false), "..#..");
  EXPECT_EQ(shown(true, true), "##.##");
  // Without onlyOne, index 2 is a progress that includes its own item, so three are shown;
  // reversing shows the rest.
  EXPECT_EQ(shown(false, false), "###..");
  EXPECT_EQ(shown(false, true), "...##");
}

TEST_F(SceneHelpersTest, TransformAndObjectFormsTreatInactiveBranchesDifferently) {
  SceneObject& top = SceneObject::Create("Top");
  SceneObject& off = SceneObject::Create("Off", top.transform());
  SceneObject& leaf = SceneObject::Create("Leaf", off.transform());
  // Only Off loses its own flag; the leaf becomes inactive through its parent while its own flag
  // stays set.
  off.SetActive(false);

  // The transform form leaves the leaf's own flag set while its parent is off; the object form
  // below clears it.
  TransformExtension::ToggleActive(leaf.transform());
  TransformExtension::ToggleActive(leaf.transform(), false);
  EXPECT_TRUE(leaf.activeSelf());
  SceneObjectExtension::ToggleActive(leaf);
  EXPECT_FALSE(leaf.activeSelf());

  // The object form does not reach the leaf, which keeps layer 0, while the transform form goes
  // down even through the inactive branch.
  SceneObjectExtension::SetLayer(top, 3);
  EXPECT_EQ(std::pair(top.layer(), leaf.layer()), std::pair(3, 0));
  TransformExtension::SetLayer(top.transform(), 4);
  EXPECT_EQ(leaf.layer(), 4);
}

TEST_F(SceneHelpersTest, ComponentsAndTagsAreFound) {
  SceneObject& top = SceneObject::Create("Top");
  SceneObject& child = SceneObject::Create("Child", top.transform());
  const Ref<Mark> own = ComponentExtension::GetOrAddComponent<Mark>(top), below = child.AddComponent<Mark>();
  EXPECT_EQ(BehaviourExtension::GetOrAddComponent<Mark>(own), own);
  // The search starts at the top object itself, whose Mark the predicate turns down, and goes on
  // to the child.
  EXPECT_EQ(ComponentExtension::GetFirst<Mark>(top, [](Mark& mark) { return mark.name() != "Top"; }), below);

  top.setTag("Root");
  child.setTag("Root");
  EXPECT_EQ(Finder::GetTransformWithTag("Root").size(), 2u);
  // Given a parent, the search covers what lies below it and leaves out the parent, though it
  // bears the tag too.
  EXPECT_THAT(Finder::GetTransformWithTag("Root", top.transform()), ElementsAre(Ref(child.transform())));
  assets.Write("config/TagData.json", R"({"tags": ["Root"]})");
  EXPECT_TRUE(TagData::IsValidTag("Root") && !TagData::IsDefaultEngineTag("Root"));
  // The new list replaces the old one, so Root stops being valid.
  TagData::EditorHelper(TagData::instance()).UpdateTags(std::vector<std::string>{"Other"});
  EXPECT_FALSE(TagData::IsValidTag("Root"));
}

TEST_F(SceneHelpersTest, PlacementChangesOnlyTheNamedAxes) {
  using namespace TransformExtension;
  SceneObject& object = Spawn(R"({"components": {"BoxCollider": {}, "ClipAnimation": {"clip": {"name": "Hop"}}}})",
                              TemplateUtil::CreateEmpty("Parent", nullptr, {10, 0, 0})->transform());
  Transform& transform = object.transform();
  AddLocalPosition(transform, {1, 2, 3});
  // Without "Local" in the name a helper works in world space: x = 4 under a parent at 10 is a
  // local x of -6.
  SetPositionX(transform, 4);
  AddPositionZ(transform, 1);
  SetLocalScaleY(transform, 5);
  EXPECT_EQ(transform.localPosition(), Vector3(-6, 2, 4));
  EXPECT_EQ(transform.localScale(), Vector3(1, 5, 1));
  // A target 0.3 away is too near to give a direction and yields no rotation; one a full unit away
  // along x turns by 90 degrees.
  EXPECT_EQ(TransformExtension::LookRotation(transform, {4.3, 2, 4}), Quaternion());
  EXPECT_NEAR(EulerAngles(TransformExtension::LookRotation(transform, {5, 2, 4})).y, 90, 1e-3);

  ColliderExtension::AddCenter(object.GetComponent<BoxCollider>(), {1, 2, 3});
  ColliderExtension::SetCenterZ(object.GetComponent<BoxCollider>(), 0);
  // The collider's centre (1, 2, 0) is added to the world position (4, 2, 4) without scaling; with
  // the y scale of 5 the result would be 12 on y.
  EXPECT_EQ(GetCenterPosition(transform), Vector3(5, 4, 4));
  EXPECT_THAT(GetAnimationNames(transform), ElementsAre("Hop"));
}

TEST_F(SceneHelpersTest, ProxyForwardsTriggerContacts) {
  const auto proxy = Spawn(R"({"components": {"BoxCollider": {"isTrigger": true}, "ColliderEventProxy": {}}})")
                         .GetComponent<ColliderEventProxy>();
  std::string events;
  proxy->onTriggerEnter.Add(proxy, [&] { events += "in "; });
  proxy->onTriggerExit.Add(proxy, [&] { events += "out"; });
  SceneObject& visitor = Spawn(R"({"components": {"CharacterMover": {}}})");
  // The visitor starts at the origin inside the trigger, and contacts are reported during steps,
  // so the engine runs both before and after it moves away.
  Step(2);
  visitor.transform().setPosition({9, 0, 0});
  Step(2);
  EXPECT_EQ(events, "in out");
}

TEST_F(SceneHelpersTest, DebugDrawingWaitsForAnEditor) {
  int drawn = 0;
  DebugDrawQueue::Enqueue(Owner::Process(), [&] { ++drawn; });
  // Stepping must not run queued drawing. The first Drain runs it and empties the queue, so the
  // second adds nothing.
  Step(2);
  EXPECT_EQ(drawn, 0);
  DebugDrawQueue::instance().Drain();
  DebugDrawQueue::instance().Drain();
  EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace Orvane
