/*
 * Checks when single instances are created, found, kept and dropped, for scene components,
 * configuration objects and plain classes. Asking whether an instance exists does not create one;
 * asking for the instance does. Component instances depend on the scene, so tests load further
 * scenes to see which survive. Configuration is read from a JSON asset at first use, so the asset
 * has to be written before that.
 */
#include <thread>

#include "engine/scene/catalogue.h"
#include "framework/foundation/singletons/singleton_class.h"
#include "framework/foundation/singletons/singleton_mb.h"
#include "framework/foundation/singletons/singleton_so.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using namespace Engine;

struct Keeper : SingletonMB<Keeper> {
  // Asking for the instance while it is still waking must give this very object, not create a
  // second one.
  void Wake() override { seenOnWake = &instance(); }

  Keeper* seenOnWake = nullptr;
};
struct Quiet : SingletonMB<Quiet> {};
struct Visitor : SingletonMB2<Visitor> {};

struct Tuning : SingletonSO<Tuning> {
  static void Describe(Fields<Tuning>& fields) { fields.Add("speed", &Tuning::speed).Add("lives", &Tuning::lives); }

  // These values stand for fields that the asset leaves out.
  int speed = 1, lives = 3;
};

class SingletonTest : public EngineTest {
 protected:
  // Registration lets the scene's JSON name Quiet as a component.
  SingletonTest() { Catalogue::AddComponents<Quiet>(); }
};

TEST_F(SingletonTest, CreatedInstanceOutlivesTheSceneUnlessBoundToIt) {
  EXPECT_FALSE(Keeper::IsExistInstance());
  const Ref<Keeper> keeper = Keeper::instance();
  EXPECT_EQ(keeper->name(), "_Keeper");
  EXPECT_EQ(keeper->seenOnWake, keeper.get());
  // This one derives from SingletonMB2 and has to vanish with the scene, unlike the keeper.
  Visitor::instance();

  LoadScene(R"({"objects": []})");
  EXPECT_EQ(&Keeper::instance(), keeper.get());
  EXPECT_FALSE(Visitor::IsExistInstance());
}

TEST_F(SingletonTest, FirstActiveInstanceInTheSceneServesUntilTheSceneEnds) {
  // The inactive object comes first but is passed over, so First serves and Second is the surplus
  // that gets logged.
  LoadScene(R"({"objects": [{"name": "Off", "active": false, "components": {"Quiet": {}}},
                            {"name": "First", "components": {"Quiet": {}}},
                            {"name": "Second", "components": {"Quiet": {}}}]})");
  EXPECT_EQ(Quiet::instance().name(), "First");
  // The repeated call uses the instance already found; a new search would log the surplus again
  // and break the count of 1.
  EXPECT_EQ(Quiet::instance().name(), "First");
  EXPECT_EQ(TakeLog("[SingletonMB] Something went really wrong  - there should never be more than 1 singleton!"), 1);

  LoadScene(R"({"objects": []})", "Next");
  EXPECT_FALSE(Quiet::IsExistInstance());
  EXPECT_EQ(Quiet::instance().name(), "_Quiet");
}

TEST_F(SingletonTest, ConfigurationIsReadOnce) {
  assets.Write("config/Tuning.json", R"({"speed": 7})");
  EXPECT_FALSE(Tuning::IsExistInstance());
  EXPECT_EQ(Tuning::instance().speed, 7);
  assets.Write("config/Tuning.json", R"({"speed": 8, "lives": 9})");
  // The second version of the asset is not read: lives keeps its default 3, as the first version
  // did not set it.
  EXPECT_EQ(Tuning::instance().lives, 3);
}

TEST_F(SingletonTest, BadConfigurationIsLoggedAndGivesOnlyDefaults) {
  struct Missing : SingletonSO<Missing> {
    static void Describe(Fields<Missing>&) {}
  };
  Missing::instance();
  assets.Write("config/Tuning.json", R"({"speed": 7, "lives": "many"})");
  // The speed of 7 is valid, but the bad lives value voids the whole asset, so no half-read
  // configuration is used.
  EXPECT_EQ(Tuning::instance().speed, 1);
  EXPECT_EQ(TakeLog("Tuning.json"), 1);
}

class Registry : public SingletonClass<Registry> {
  // The base class constructs the instance, so it needs access to the private constructor.
  friend SingletonClass;
  Registry() = default;
};

TEST(SingletonClassTest, ThreadsShareOneInstanceOfAClassWithAPrivateConstructor) {
  Registry* other = nullptr;
  std::thread thread([&] { other = &Registry::instance(); });
  Registry* own = &Registry::instance();
  // Either thread may be the one to create the instance; joining first makes it valid to read what
  // the other thread wrote.
  thread.join();
  EXPECT_EQ(own, other);
}

}  // namespace
}  // namespace Orvane
