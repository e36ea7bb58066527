/*
 * Runs coroutines against simulated frames and checks when they resume and when they end. The
 * routines at the top record frame numbers or set a flag after a wait, and the tests start them
 * under an owner, step the engine and look at what was recorded.
 */
#include "engine/core/routine.h"

#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using RoutineTest = EngineTest;
using Frames = std::vector<int64_t>;

Routine Inner(Frames* frames) {
  co_yield WaitForEndOfFrame();
  frames->push_back(Time::frameCount());
  co_yield WaitForEndOfFrame();
}

Routine EveryWait(Frames* frames) {
  co_yield NextFrame();
  frames->push_back(Time::frameCount());
  co_yield Inner(frames);
  frames->push_back(Time::frameCount());
  co_yield WaitForSeconds(0.5f);
  frames->push_back(Time::frameCount());
  co_yield WaitUntil([] { return Time::frameCount() == 40; });
  frames->push_back(Time::frameCount());
}

// The flag is taken by value so that the coroutine holds its own share; the use count then tells
// whether its locals were freed.
Routine SetAfter(Wait wait, std::shared_ptr<bool> flag) {
  co_yield wait;
  *flag = true;
}

Routine Throw() {
  // Waiting first makes the exception come out of a later step instead of the start.
  co_yield NextFrame();
  throw std::runtime_error("oops");
}

TEST_F(RoutineTest, ResumesInTheRightFrame) {
  Frames frames;
  const RoutineHandle handle = Routines::Start(Owner::Process(), EveryWait(&frames));
  Step(50);
  // The end of frame 1 still belongs to frame 1, and the inner routine's second wait ends in frame
  // 2. Half a second is 30 steps, hence 32.
  EXPECT_EQ(frames, (Frames{1, 1, 2, 32, 40}));
  EXPECT_FALSE(handle.isRunning());
}

TEST_F(RoutineTest, OnlyRealTimeGoesOnAtScaleZeroAndThroughASuspension) {
  const auto scaled = std::make_shared<bool>(), real = std::make_shared<bool>();
  Routines::Start(Owner::Process(), SetAfter(WaitForSeconds(1), scaled));
  Routines::Start(Owner::Process(), SetAfter(WaitForSecondsRealtime(100), real));
  Time::setTimeScale(0);
  StepSeconds(2);
  Time::setTimeScale(1);
  host.Suspend();
  Step();
  // The 100 seconds away complete the real wait, but must not reach scaled time, which has run for
  // only a few frames.
  host.Resume(100);
  Step();
  EXPECT_FALSE(*scaled);
  EXPECT_TRUE(*real);
}

TEST_F(RoutineTest, EndsWithItsOwnerAStopOrAnExceptionAndFreesItsLocals) {
  const auto flag = std::make_shared<bool>();
  auto owner = std::make_unique<Object>();
  Routines::Start(*owner, SetAfter(NextFrame(), flag));
  Routines::Start(Owner::Process(), SetAfter(NextFrame(), flag)).Stop();
  const RoutineHandle throwing = Routines::Start(Owner::Process(), Throw());
  owner.reset();
  Step(2);
  EXPECT_FALSE(*flag);
  EXPECT_EQ(flag.use_count(), 1);
  EXPECT_FALSE(throwing.isRunning());
  EXPECT_EQ(TakeLog("oops"), 1);
}

}  // namespace
}  // namespace Engine
