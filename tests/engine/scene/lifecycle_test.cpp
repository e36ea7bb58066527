/*
 * Records the callbacks of small scenes as text and compares it with the order expected. A witness
 * component writes its object's name and the callback to a shared trace, and can destroy its
 * object inside a chosen callback. Other tests follow objects through scene loads, where
 * references empty before memory is freed, and through a change of parent.
 */
#include "engine/core/signal.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scene.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

std::string trace;
Signal<> ping;

// Writes each callback to the trace, and destroys its own object at once inside the one named by `diesIn`.
class Witness : public Behaviour {
 public:
  static void Describe(Fields<Witness>& fields) { fields.Add("diesIn", &Witness::diesIn); }

 private:
  void Wake() override { Note("wake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override {
    // Subscribes with the component as owner, so the subscription ends with it; nothing here
    // removes it by hand.
    ping.Add(this, [this] { Note("signal"); });
    StartRoutine(Loop());
    Note("start");
  }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  // Never returns by itself, so it stops only when its component is disabled or destroyed.
  Routine Loop() {
    for (;;) {
      co_yield WaitForEndOfFrame();
      Note("routine");
    }
  }

  void Note(const std::string& what) {
    // Destroys first and writes afterwards, so the rest of the callback runs in an object already
    // destroyed. Its memory and name must last until then, and its own note lands behind those of
    // disable and destroy.
    if (what == diesIn) sceneObject().DestroyImmediate();
    trace += name() + '.' + what + ' ';
  }

  std::string diesIn;
};

// Counts its copies that are still held in memory.
class Counted : public Behaviour {
 public:
  Counted() { ++alive; }
  ~Counted() override { --alive; }
  static inline int alive = 0;
};

class LifecycleTest : public EngineTest {
 protected:
  // Scene data names components by their type, so both must be in the catalogue before a scene
  // uses them.
  LifecycleTest() { Catalogue::AddComponents<Witness, Counted>(); }

  void LoadFamily() {
    LoadScene(R"({"objects": [{"name": "a", "components": {"Witness": {}},
                               "children": [{"name": "b", "components": {"Witness": {}}}]}]})");
  }
  // Empties the trace as it reads it, so each check sees only what came since the last.
  static std::string TakeTrace() { return std::exchange(trace, ""); }
};

TEST_F(LifecycleTest, CallbacksComeInOrder) {
  LoadFamily();
  EXPECT_EQ(TakeTrace(), "a.wake b.wake a.enable b.enable ");
  Step();
  // Each phase passes through all objects, parent first, before the next phase begins.
  EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update a.late b.late a.routine b.routine ");

  const Ref<SceneObject> b = Scene::Find("a/b");
  b->SetActive(false);
  // Enabling again repeats neither wake nor start. The routine begun in Start ended with the
  // disable, so only a's routine shows in the next trace.
  b->SetActive(true);
  // Takes effect at the end of the frame: both objects still get their updates, then both are
  // disabled before either is destroyed.
  Scene::Find("a")->Destroy();
  Step();
  EXPECT_EQ(TakeTrace(),
            "b.disable b.enable a.update b.update a.late b.late a.routine a.disable b.disable a.destroy b.destroy ");
  EXPECT_FALSE(b);
}

TEST_F(LifecycleTest, AnObjectMayDestroyItselfInsideAnyCallbackAndTakesItsWorkWithIt) {
  for (const char* callback : {"wake", "enable", "start", "update", "late", "routine", "signal"}) {
    const Ref<SceneObject> object = Spawn(Format(R"({{"components": {{"Witness": {{"diesIn": "{0}"}}}}}})", callback));
    Step();
    // Reaches a living object only in the signal case; in the others it is gone by the end of the
    // step.
    ping.Fire();
    EXPECT_FALSE(object) << callback;
    EXPECT_TRUE(TakeTrace().ends_with(Format(".{0} ", callback))) << callback;
    // Two more frames and a second signal would wake any routine or subscription left behind.
    Step(2);
    ping.Fire();
    EXPECT_EQ(TakeTrace(), "") << callback;
  }
}

TEST_F(LifecycleTest, ASceneLoadSparesOnlyWhatIsKept) {
  LoadFamily();
  const Ref<SceneObject> a = Scene::Find("a"), b = Scene::Find("b");
  // Keeping b must also free it from its parent, which goes with the old scene.
  b->KeepAcrossSceneLoads();
  LoadScene(R"({"objects": [{"name": "c", "tag": "Mark"}]})", "Next");
  EXPECT_FALSE(a);
  EXPECT_EQ(Scene::FindObjectOfType<Witness>()->name(), "b");
  const std::vector<Ref<SceneObject>> marked = Scene::FindAllWithTag("Mark");
  ASSERT_EQ(marked.size(), 1);
  EXPECT_EQ(marked[0]->name(), "c");

  LoadScene(R"({"objects": [{"components": {"Nonsense": {}}}]})", "Bad");
  EXPECT_EQ(TakeLog("scenes/Bad.json"), 1);
  // A scene that fails to load leaves the current one as it was, with c and the kept b.
  EXPECT_EQ(Scene::name(), "Next");
  EXPECT_EQ(Scene::CountActiveObjects(), 2);
}

// The objects of the scene left end in the frame that loads the next, and are freed in the frame after it.
TEST_F(LifecycleTest, TheSceneLeftEndsWithTheLoadAndIsFreedAFrameLater) {
  LoadScene(R"({"objects": [{"name": "a", "components": {"Witness": {}, "Counted": {}}}]})");
  const Ref<SceneObject> a = Scene::Find("a");
  Step();
  TakeTrace();
  ASSERT_EQ(Counted::alive, 1);
  assets.Write("scenes/Next.json", R"({"objects": [{"name": "c"}]})");
  // Only asks for the load, which happens late in the next step: a still has its full frame of
  // callbacks before it ends.
  Scene::Load("Next");
  Step();
  EXPECT_FALSE(a);
  EXPECT_EQ(TakeTrace(), "a.update a.late a.routine a.disable a.destroy ");
  EXPECT_EQ(Counted::alive, 1) << "freed in the frame that loads";
  Step();
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlacement) {
  Transform& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})").transform();
  Transform& child = Spawn(R"({"position": [3, 0, 0]})").transform();
  child.SetParent(parent);
  // The child is 2 units along x from its parent; the scale of 2 halves that, and undoing the
  // quarter turn about y points it along z.
  EXPECT_TRUE(Near(child.localPosition(), {0, 0, 1}));
  EXPECT_TRUE(Near(child.lossyScale(), Vector3(1)));
  const uint32_t version = child.version();
  parent.setLocalPosition({1, 5, 0});
  EXPECT_TRUE(Near(child.position(), {3, 5, 0}));
  // Moving the parent must change the child's version too, though nothing was set on the child, or
  // whoever compares versions would miss the move.
  EXPECT_NE(child.version(), version);
  // A transform cannot go below its own child, since that would close a loop.
  EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

}  // namespace
}  // namespace Engine
