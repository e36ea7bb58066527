#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "framework/foundation/tasks/routine_util.h"
#include "framework/foundation/tasks/task_util.h"
#include "framework/foundation/tasks/wait_for_animator.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::FloatNear;

template <class WaitType>
Routine Await(WaitType wait) {
  co_yield wait;
}

class TaskTest : public EngineTest {
 protected:
  Routine TwoSteps(float seconds) {
    ++steps;
    co_yield WaitForSeconds(seconds);
    ++steps;
  }

  Task Watched(Task task) {
    task.Finished().Add(Owner::Process(), [this](bool manual) { endings.push_back(manual); });
    return task;
  }

  int steps = 0;
  std::vector<bool> endings;
};

TEST_F(TaskTest, StartsOnceAndFinishesOnceAcrossASceneLoad) {
  Task task = Watched(Task(Owner::Process(), TwoSteps(0.5f), false));
  Step();
  EXPECT_EQ(steps, 0);
  task.Start();
  task.Start();
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(task.Running());
  LoadScene(R"({"objects": []})");
  StepSeconds(1);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(task.Running());
  EXPECT_THAT(endings, ElementsAre(false));
}

TEST_F(TaskTest, StopAndPauseTakeEffectWhenTheWaitIsOver) {
  Task stopped = Watched(Task(Owner::Process(), TwoSteps(0.5f)));
  Task paused(Owner::Process(), TwoSteps(0.5f));
  stopped.Stop();
  paused.Pause();
  EXPECT_FALSE(stopped.Running());
  StepSeconds(0.4);
  EXPECT_TRUE(endings.empty());
  StepSeconds(1);
  EXPECT_THAT(endings, ElementsAre(true));
  EXPECT_EQ(steps, 2);
  paused.Unpause();
  Step();
  EXPECT_EQ(steps, 3);
}

TEST_F(TaskTest, GoesOnWhileItsOwnerIsInactiveAndNeverTouchesADeadOne) {
  SceneObject& owner = SceneObject::Create("Owner");
  owner.SetActive(false);
  const Task task = Watched(Task(owner, Await(RoutineUtil::WaitForFunc([this] { return ++steps > 0; }))));
  TaskUtil::DelayCall(owner, 0.5f, [] { ADD_FAILURE(); });
  Step(3);
  owner.DestroyImmediate();
  StepSeconds(1);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(task.Running());
  EXPECT_THAT(endings, ElementsAre(true));
}

TEST_F(TaskTest, DelayFollowsGameTimeAndAnExceptionLeavesTheTaskUnfinished) {
  Time::setTimeScale(0);
  const Task task = Watched(TaskUtil::DelayCall(Owner::Process(), 0.1f, [] { throw std::runtime_error("boom"); }));
  StepSeconds(1);
  EXPECT_EQ(TakeLog("boom"), 0);
  Time::setTimeScale(1);
  StepSeconds(1);
  EXPECT_EQ(TakeLog("boom"), 1);
  EXPECT_TRUE(task.Running());
  EXPECT_TRUE(endings.empty());
}

TEST_F(TaskTest, ExecuteForSecondsReportsFromZeroToOne) {
  std::vector<float> seen;
  const auto record = [&](float progress) { seen.push_back(progress); };
  Task(Owner::Process(), Await(RoutineUtil::ExecuteForSeconds(0.025f, record)));
  Step(10);
  Task(Owner::Process(), Await(RoutineUtil::ExecuteForSeconds(0, record)));
  Step(10);
  EXPECT_THAT(seen, ElementsAre(0, FloatNear(2 / 3.f, 1e-3), 1, 1));
}

TEST_F(TaskTest, WaitsAskTheirArgumentsAndTargetsAfresh) {
  const Ref<SceneObject> target = SceneObject::Create("Target");
  const Task counting(Owner::Process(), Await(RoutineUtil::WaitForFunc(
                                            std::less<>(), [this] { return ++steps; }, [] { return 4; })));
  const Task mourning(Owner::Process(), Await(RoutineUtil::WaitForNull(target)));
  Step(10);
  EXPECT_EQ(steps, 4);
  EXPECT_TRUE(mourning.Running());
  target->Destroy();
  Step(2);
  EXPECT_FALSE(mourning.Running());
}

TEST_F(TaskTest, WaitForAnimatorEndsWithTheStateOrItsFirstPass) {
  const Ref<Animator> animator = Spawn(R"({"components": {"Animator": {"controller": {"layers": [{"states": [
      {"clip": {"name": "Idle", "length": 1, "wrapMode": "Loop"}}, {"clip": {"name": "Hop", "length": 1}}]}]}}}})")
                                     .GetComponent<Animator>();
  const Task left(Owner::Process(), Await(RoutineUtil::WaitForAnimator(animator)));
  Step(5);
  EXPECT_TRUE(left.Running());
  animator->Play("Hop");
  const Task played(Owner::Process(), Await(RoutineUtil::WaitForAnimator(animator)));
  StepSeconds(0.9);
  EXPECT_FALSE(left.Running());
  EXPECT_TRUE(played.Running());
  StepSeconds(0.2);
  EXPECT_FALSE(played.Running());
}

}  // namespace
}  // namespace Orvane
