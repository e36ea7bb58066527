/*
 * Checks how pooled copies of a template are lent, taken back, lost and rebuilt. Spawning takes an
 * idle copy if the template has one and makes a new copy otherwise; recycling switches a copy off
 * and returns it to its pool. The pool is shared static state, so the tests follow it through its
 * counts and lists. Copies can also die outside the pool, directly or with their scene, and the
 * pool must cope with both.
 */
#include <gmock/gmock.h>

#include "engine/scene/catalogue.h"
#include "engine/scene/templates.h"
#include "framework/foundation/pools/object_pool_instance.h"
#include "framework/foundation/registration.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct Token : Behaviour {};

class ObjectPoolTest : public EngineTest {
 protected:
  void SetUp() override {
    RegisterFoundationClasses();
    Catalogue::AddComponents<Token>();
    assets.Write("templates/Coin.json", R"({"components": {"Token": {}}})");
    assets.Write("templates/Rock.json", "{}");
    StartEngine();
    coin = Templates::Find("Coin");
    rock = Templates::Find("Rock");
  }

  Ref<SceneObject> coin, rock;
};

TEST_F(ObjectPoolTest, LendsTheLongestIdleLivingCopyPlacedUnderItsParent) {
  ObjectPool::CreatePool(coin, 3);
  // A second call for the same template does not enlarge the pool, which stays at 3.
  ObjectPool::CreatePool(coin, 10);
  const auto idle = ObjectPool::GetPooled(coin);
  ASSERT_EQ(idle.size(), 3u);
  EXPECT_FALSE(idle[0]->activeSelf());
  // The destroyed copy was next in line, so the next spawn has to pass over it and lend idle[1].
  idle[0]->DestroyImmediate();

  Transform& parent = SceneObject::Create("Track").transform();
  parent.setPosition({10, 0, 0});
  EXPECT_EQ(ObjectPool::Spawn(coin, parent, {1, 2, 3}, Vector3(0, 90, 0)), idle[1]);
  // The given position is local to the parent: 1 + 10 = 11 on x.
  EXPECT_EQ(idle[1]->transform().position(), Vector3(11, 2, 3));
  EXPECT_NEAR(idle[1]->transform().forward().x, 1, 1e-5);
  EXPECT_TRUE(idle[1]->activeInHierarchy());
  EXPECT_EQ(ObjectPool::Spawn(coin), idle[2]);
  // Both living copies are out, so a new one is made; asking by component returns that component
  // of the copy.
  const Ref<Token> extra = ObjectPool::Spawn(coin->GetComponent<Token>());
  EXPECT_EQ(extra->name(), "Coin");
  EXPECT_THAT(ObjectPool::GetSpawned(coin), ElementsAre(idle[1], idle[2], Ref(extra->sceneObject())));

  ObjectPool::Recycle(extra);
  // The repeated call must not put the copy in twice, or it could be lent to two users at once.
  ObjectPool::Recycle(extra);
  ObjectPool::Recycle(idle[1]);
  EXPECT_EQ(ObjectPool::CountPooled(coin), 2);
  EXPECT_EQ(extra->transform().parent().get(), &ObjectPool::instance().transform());
  // The extra copy went back before idle[1], has been idle longest and is lent first.
  EXPECT_EQ(ObjectPoolInstance<Token>(coin).Spawn(parent), extra);
}

TEST_F(ObjectPoolTest, WhatHasNoPoolIsNotTakenBack) {
  const auto untracked = ObjectPool::Spawn(rock);
  EXPECT_FALSE(ObjectPool::IsSpawned(untracked));
  // Without a pool for its template the copy is only switched off.
  ObjectPool::Recycle(untracked);
  EXPECT_FALSE(untracked->activeSelf());
  EXPECT_EQ(ObjectPool::CountAllPooled(), 0);

  ObjectPool::CreatePool(coin, 2);
  // Declarators are initialised left to right, so one copy is already lent when the remaining idle
  // one is read.
  const auto lent = ObjectPool::Spawn(coin), idle = ObjectPool::GetPooled(coin).front();
  ObjectPool::AllClear();
  // The pool is gone, so there is nowhere to put the lent copy; it stays active and recorded as
  // spawned.
  ObjectPool::Recycle(lent);
  Step();
  EXPECT_FALSE(idle);
  EXPECT_TRUE(lent->activeSelf() && ObjectPool::IsSpawned(lent));
  EXPECT_EQ(ObjectPool::CountAllPooled(), 0);
}

TEST_F(ObjectPoolTest, CopiesLostWithTheirScenesAreCountedButNotKept) {
  ObjectPool::CreatePool(coin);
  ObjectPool::CreatePool(rock);
  for (int scene = 0; scene < 50; ++scene) {
    for (int i = 0; i < 20; ++i) ObjectPool::Spawn(coin);
    LoadScene(R"({"objects": []})");
  }
  // 50 scenes of 20 copies remain in the count, while the records of dead copies must not pile up.
  EXPECT_EQ(ObjectPool::CountSpawned(coin), 1000);
  EXPECT_LT(ObjectPool::CountRecords(), 100);

  ObjectPool::Spawn(coin);
  const auto lentRock = ObjectPool::Spawn(rock);
  ObjectPool::RecycleAll(coin);
  EXPECT_TRUE(ObjectPool::IsSpawned(lentRock));
  ObjectPool::RecycleAll();
  EXPECT_EQ(ObjectPool::CountAllPooled(), 2);
  EXPECT_EQ(ObjectPool::CountAllSpawned(), 1000);
}

TEST_F(ObjectPoolTest, StartupPoolsAreBuiltOnceAtTheAuthoredMoment) {
  LoadScene(R"({"objects": [{"name": "Pool", "components": {"ObjectPool": {"startupPoolMode": "Start",
      "startupPools": [{"template": "res:Coin", "size": 2}]}}}]})");
  EXPECT_EQ(ObjectPool::CountPooled(coin), 0);
  Step();
  std::vector<Ref<SceneObject>> list{rock};
  // With true the two copies are added behind the rock already in the list; without it the list is
  // replaced.
  EXPECT_EQ(ObjectPool::GetPooled(coin, list, true).size(), 3u);
  EXPECT_EQ(ObjectPool::GetPooled(coin, list).size(), 2u);
  ObjectPool::AllClear();
  // Startup pools are built once, so clearing and asking again leaves none.
  ObjectPool::CreateStartupPools();
  EXPECT_EQ(ObjectPool::CountPooled(coin), 0);
}

}  // namespace
}  // namespace Orvane
