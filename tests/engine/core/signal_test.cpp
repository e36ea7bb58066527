/*
 * Checks that signals and references hold up when handlers, owners or the signal itself change or
 * die in the middle of a call. Handlers leave traces in a string or a sum, from which the order
 * and number of calls can be read.
 */
#include "engine/core/signal.h"

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using SignalTest = EngineTest;

TEST_F(SignalTest, MayBeChangedWhileItFires) {
  const Object owner;
  Signal<> signal;
  std::string calls;
  Connection second{};
  signal.AddOnce(owner, [&] {
    calls += 'a';
    signal.Remove(second);
    // Enough additions to make the list of handlers grow while one of them is running.
    for (int i = 0; i < 20; ++i) signal.Add(owner, [] {});
    signal.Add(owner, [&] { calls += 'd'; });
  });
  second = signal.Add(owner, [&] { calls += 'b'; });
  signal.Add(owner, [&] { calls += 'c'; });
  signal.Fire();
  signal.Fire();
  // The first firing gives "ac", as b is removed before its turn and d has to wait. The second
  // gives "cd", since a runs once.
  EXPECT_EQ(calls, "accd");
}

TEST_F(SignalTest, SurvivesItsOwnEndADeadOwnerAndAnException) {
  auto signal = std::make_unique<Signal<int>>();
  auto shortLived = std::make_unique<Object>();
  int sum = 0;
  // The handlers after this one must still be called, except the one whose owner has just died.
  signal->Add(Owner::Process(), [&](int) { shortLived.reset(), signal.reset(); });
  signal->Add(*shortLived, [&](int) { sum += 100; });
  signal->Add(Owner::Process(), [](int) { throw std::runtime_error("oops"); });
  signal->Add(Owner::Process(), [&](int value) { sum += value; });
  signal->Fire(3);
  EXPECT_EQ(sum, 3);
  EXPECT_EQ(TakeLog("oops"), 1);
}

TEST(Ref, StaysDeadWhenItsSlotIsUsedAgain) {
  auto first = std::make_unique<Object>();
  const Ref<Object> ref = *first;
  first.reset();
  const Object second;
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->isAlive(), DeadReference);
  EXPECT_THROW(Ref<Object>()->isAlive(), DeadReference);
}

}  // namespace
}  // namespace Engine
