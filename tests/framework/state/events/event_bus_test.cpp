/*
 * Dispatches enum events through the static bus to listeners that add letters or amounts to one
 * shared string, so a test reads from it both who was called and in what order. Rain sends an
 * event and empties that string for the next check. The binding tests change scene objects between
 * dispatches, so that subscriptions come and go with their object.
 */
#include "framework/state/events/event_bus_extension.h"
#include "framework/state/events/event_bus_internal.h"
#include "tests/support/engine_test.h"

namespace Orvane::EventBusSystem {
namespace {

using namespace Engine;

enum class Weather { Rain };
enum class Traffic { Jam };

std::string heard;

struct Listener : Object {
  explicit Listener(char name) : name(name) {}

  void OnWeather(Weather) {
    // The letter goes in before the reaction runs, so a listener that throws has still left its
    // mark.
    heard += name;
    if (reaction) reaction();
  }
  void OnAmount(Weather, const std::any& amount) { heard += std::to_string(std::any_cast<int>(amount)); }
  EventHandler handler() { return {this, &Listener::OnWeather}; }

  char name;
  std::function<void()> reaction;
};

class EventBusTest : public EngineTest {
 protected:
  static std::string Rain(const std::any& param = {}) {
    EventBus::Dispatch(Weather::Rain, param);
    // A throwing Dispatch skips this line, and the letters heard so far stay in the string.
    return std::exchange(heard, "");
  }

  Listener a{'a'}, b{'b'}, c{'c'};
};

TEST_F(EventBusTest, EventsReachOnlyTheirOwnGroup) {
  EventBus::Clear();
  EXPECT_FALSE(EventBusInternal::IsExistInstance());
  EventBus::Subscribe({&a, &Listener::OnAmount});
  EventBus::Subscribe(a.handler());
  EventBus::Subscribe(a.handler());
  EventBus::Subscribe("other", b.handler());
  // The handler subscribed twice is heard once, and OnAmount is passed over when there is no
  // amount.
  EXPECT_EQ(Rain(), "a");
  EXPECT_EQ(Rain(7), "a7");

  EventBus::Dispatch(Traffic::Jam);
  EXPECT_EQ(TakeLog("failed to send: (tag:default, action:Jam, param:)"), 1);
  EventBus::Unsubscribe(a.handler());
  EXPECT_EQ(Rain(), "");
  EXPECT_EQ(TakeLog("failed to send"), 0);
}

TEST_F(EventBusTest, ChangesDuringADispatchCountFromTheNextOne) {
  Listener d('d');
  for (Listener* listener : {&a, &b, &c}) EventBus::Subscribe(listener->handler());
  a.reaction = [&] {
    EventBus::Unsubscribe(b.handler());
    EventBus::Subscribe(d.handler());
  };
  EXPECT_EQ(Rain(), "abc");
  // Subscribing d takes the place that b had, ahead of c.
  EXPECT_EQ(Rain(), "adc");

  d.reaction = [] { throw std::runtime_error("oops"); };
  EXPECT_THROW(Rain(), std::runtime_error);
  // The exception ends the dispatch at d, so c is not reached.
  EXPECT_EQ(heard, "ad");
}

TEST_F(EventBusTest, BoundHandlersFollowTheirObject) {
  SceneObject &lasting = SceneObject::Create("lasting"), &neverActive = SceneObject::Create("never active");
  neverActive.SetActive(false);
  EventBusExtension::BindUntilDestroy(lasting, a.handler());
  EventBusExtension::BindUntilDisable(lasting, b.handler());
  EventBusExtension::BindUntilDestroy(neverActive, c.handler());
  lasting.SetActive(false);
  EXPECT_EQ(Rain(), "ac");
  lasting.SetActive(true);
  EXPECT_EQ(Rain(), "abc");
  lasting.DestroyImmediate();
  neverActive.DestroyImmediate();
  EXPECT_EQ(Rain(), "");
}

TEST_F(EventBusTest, AHandlerBoundToAnInactiveObjectWaitsUntilItIsEnabled) {
  SceneObject& later = SceneObject::Create("later");
  later.SetActive(false);
  EventBusExtension::BindUntilDisable(later, a.handler());
  EXPECT_EQ(Rain(), "");
  later.SetActive(true);
  EXPECT_EQ(Rain(), "a");
}

}  // namespace
}  // namespace Orvane::EventBusSystem
