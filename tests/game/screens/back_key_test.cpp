#include "engine/ui/controls/button.h"
#include "engine/ui/layout/area.h"
#include "tests/game/screens/menu_fixture.h"

using namespace Engine;

namespace {

using BackKeyTest = MenuTest;

// A tap closes the carousel, which has no animation to close with, and the back key comes in the same frame.
TEST_F(BackKeyTest, ABackPressInTheFrameThatClosesAScreenIsMeantForThatScreen) {
  EnterTitle();
  Open(PanelType::CHARACTER_SELECT);
  const Vector2 close = OnTop<Button>("btnClose")->GetComponent<Area>()->screenCenter();
  TouchDown(close);
  host.Post({HostEvent::Kind::TouchUp, 0, close});
  PressBack();
  EXPECT_FALSE(navigator().hasOpenedPanel());
  EXPECT_FALSE(application->hasQuit());

  PressBack();
  EXPECT_TRUE(application->hasQuit()) << "the next press quits from the title";
}

}  // namespace
