/*
 * Turns small JSON templates into scene objects and checks what comes out. The fixture registers
 * three components and then writes Spare and Room, which name those components; Room also refers
 * to Spare. The tests copy Room, extend it, or write a faulty template beside it and compare the
 * logged problem with the expected text.
 */
#include "engine/scene/templates.h"

#include "engine/scene/callback_list.h"
#include "engine/scene/catalogue.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

enum class Mood { Calm, Cross };

struct Slot {
  static void Describe(Fields<Slot>& fields) { fields.Add("at", &Slot::at); }
  Ref<Transform> at;
};

struct Lamp : Behaviour {
  static void Describe(Fields<Lamp>& fields) {
    fields.Add("watts", &Lamp::watts).Add("mood", &Lamp::mood).Method("Brighten", &Lamp::Brighten);
  }
  void Brighten() { ++watts; }

  int watts = 1;
  Mood mood = Mood::Calm;
};

struct PlainLamp : Lamp {};

struct Switch : Lamp {
  static void Describe(Fields<Switch>& fields) {
    // Declaring Describe here hides the one from Lamp, so without Inherit the "watts" and "mood"
    // that templates give a Switch would not be described.
    fields.Inherit<Lamp>().Add("slots", &Switch::slots).Add("spare", &Switch::spare).Add("onFlip", &Switch::onFlip);
  }

  std::vector<Slot> slots;
  Ref<Lamp> spare;
  CallbackList onFlip;
};

class TemplatesTest : public EngineTest {
 protected:
  TemplatesTest() {
    Catalogue::AddComponents<Lamp, PlainLamp, Switch>();
    assets.Write("templates/Spare.json", R"({"components": {"Lamp": {}}})");
    assets.Write("templates/Room.json", R"({
      "components": {"Switch": {"watts": 5, "slots": [{"at": "Bulb"}], "spare": "res:Spare",
                                "onFlip": [{"target": "Bulb", "method": "Brighten"}]}},
      "children": [{"name": "Ceiling", "children": [{"name": "Bulb", "components": {"PlainLamp": {"watts": 40}}}]}]})");
  }
};

TEST_F(TemplatesTest, ReferencesInsideACopyLeadToTheCopy) {
  const Ref<SceneObject> original = Templates::Find("Room");
  const SceneObject& copy = SceneObject::Instantiate(*original);
  const Ref<Switch> flip = copy.GetComponent<Switch>();
  EXPECT_EQ(copy.name(), "Room");
  // Inside the copy, "Bulb" leads to the copy's own lamp, while "res:Spare" below still leads to
  // the shared template.
  EXPECT_EQ(flip->slots.at(0).at, copy.transform().Find("Ceiling/Bulb"));
  EXPECT_EQ(flip->spare, Templates::Find("Spare")->GetComponent<Lamp>());
  flip->onFlip.Fire();
  // Firing calls Brighten on the copy's lamp: 40 + 1 = 41. The template's lamp stays at 40, so the
  // callback's target was moved to the copy too.
  EXPECT_EQ(copy.GetComponentInChildren<PlainLamp>()->watts, 41);
  EXPECT_EQ(original->GetComponentInChildren<PlainLamp>()->watts, 40);
  EXPECT_FALSE(original->activeInHierarchy());
}

TEST_F(TemplatesTest, ExtendingOverridesFieldByField) {
  // "Ceiling/Bulb" is a path to a child that Room already has, so its lamp is changed in place,
  // and a component given as null is taken away. The second child has no name and is found under
  // that of its template, Spare.
  const SceneObject& hall = Spawn(R"({"extends": "Room", "components": {"Switch": {"mood": "Cross"}},
    "children": [{"name": "Ceiling/Bulb", "components": {"PlainLamp": {"watts": 60, "enabled": false}}},
                 {"extends": "Spare", "components": {"Lamp": null}}]})");
  EXPECT_EQ(hall.GetComponent<Switch>()->watts, 5);
  EXPECT_EQ(hall.GetComponent<Switch>()->mood, Mood::Cross);
  EXPECT_EQ(hall.GetComponentInChildren<PlainLamp>()->watts, 60);
  EXPECT_FALSE(hall.GetComponentInChildren<PlainLamp>()->isActiveAndEnabled());
  EXPECT_FALSE(hall.transform().Find("Spare")->GetComponent<Lamp>());
}

TEST_F(TemplatesTest, AFaultNamesItsFileAndPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"name": "A", "components": {"Lump": {}}}]})",
       "/children/A/components/Lump: unknown component"},
      {R"({"components": {"Lamp": {"wats": 1}}})", "/components/Lamp/wats: Lamp has no such field"},
      {R"({"components": {"Lamp": {"watts": 1.5}}})", "/components/Lamp/watts: expected a whole number"},
      {R"({"components": {"Lamp": {"mood": "Sad"}}})", "/components/Lamp/mood: expected one of: Calm, Cross"},
      {R"({"components": {"Switch": {"spare": "Bulb"}}})", "/components/Switch/spare: nothing is called \"Bulb\""},
      {R"({"layer": "Sky"})", "/layer: config/LayerTable.json has no layer"},
      {R"({"extends": "Bad"})", "/extends: \"Bad\" extends itself"},
      {"{\n,", "parse error at line 2"},
  };
  // With Room loaded, a Bulb does exist inside a template, yet the "spare" case must still find
  // nothing by that name.
  Templates::Find("Room");
  for (const auto& [json, problem] : cases) {
    assets.Write("templates/Bad.json", json);
    EXPECT_FALSE(Catalogue::CheckAllData());
    EXPECT_EQ(TakeLog(std::string("templates/Bad.json: ") + problem), 1) << problem;
  }
}

}  // namespace
}  // namespace Engine
