/*
 * Turns the signals of the fall-through catcher into words and checks the string that touches
 * leave behind, so order is tested along with count. SetUp hooks up the words before it loads a
 * single button of 100 units. The pinch ratio is kept apart as a number.
 */
#include "framework/ui/input/fall_through_catcher.h"

#include "tests/framework/ui/ui_test.h"

namespace Orvane {
namespace {

using namespace Engine;

class FallThroughTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    FallThroughCatcher& catcher = FallThroughCatcher::instance();
    Listen(catcher.onPressStart, "down");
    Listen(catcher.onPressEnd, "up");
    Listen(catcher.onClick, "click");
    Listen(catcher.onDragStart, "[");
    Listen(catcher.onDrag, "drag");
    Listen(catcher.onDragEnd, "]");
    Listen(catcher.onPinchStart, "pinch");
    Listen(catcher.onPinchEnd, "unpinch");
    catcher.onPinch.Add(catcher, [this](float newRatio) { ratio = newRatio; });
    LoadUi(R"({"name": "Button", "components": {"Widget": {"size": 100}, "Button": {}}})");
  }

  void Listen(auto& signal, std::string word) {
    // The word is copied into the handler, which outlives this call, and auto... lets signals with
    // different arguments share it.
    signal.Add(Owner::Process(), [this, word](auto...) { heard += word + ' '; });
  }

  void SecondFinger(HostEvent::Kind kind, float x) {
    host.Post({kind, 1, {x, 100}});
    Step();
  }

  std::string heard;
  float ratio = 0;
};

TEST_F(FallThroughTest, OnlyTapsThatNoWidgetTakesFallThrough) {
  TapOn("Button");
  Tap({100, 100});
  EXPECT_EQ(heard, "down up click ");
}

TEST_F(FallThroughTest, TheFirstStepOfADragOnlyArmsIt) {
  Drag({100, 100}, {0, 500}, 5);
  TouchUp({100, 600});
  EXPECT_THAT(heard, testing::StartsWith("down [ drag drag drag drag ] up "));
}

TEST_F(FallThroughTest, TwoFingersPinch) {
  TouchDown({100, 100});
  SecondFinger(HostEvent::Kind::TouchDown, 200);
  for (const float x : {300, 400, 700}) SecondFinger(HostEvent::Kind::TouchMove, x);
  // The last move widens the gap from 300 to 600, so 2 is measured against the move before;
  // against the first gap of 100 it would be 6.
  EXPECT_EQ(ratio, 2);
  SecondFinger(HostEvent::Kind::TouchUp, 700);
  EXPECT_THAT(heard, testing::StartsWith("down down [ pinch ] up unpinch "));
}

}  // namespace
}  // namespace Orvane
