/*
 * Brings up the title scene and pushes screens on it, stepping frames until the wanted panel is on
 * top, opened and unblocked.
 */
#include "tests/game/screens/menu_fixture.h"

#include "app/tumbo.h"
#include "engine/scene/scene.h"

using namespace Engine;
using namespace Orvane;

MenuTest::MenuTest() {
  RegisterAllClasses();
  UseBakedAssets();
}

void MenuTest::EnterTitle() {
  Scene::Load("Title");
  ASSERT_TRUE(WaitForTop(PanelType::STATIC));
}

// A screen that does not open in time records a failure but is still returned, so the test goes
// on.
Ref<UIPanelController> MenuTest::Open(std::string_view type) {
  const Ref<UIPanelController> screen = navigator().PushPanel(type);
  EXPECT_TRUE(WaitForTop(type));
  return screen;
}

bool MenuTest::WaitForTop(std::string_view type) {
  return StepUntil([&] {
    const Ref<UINavigationController> stack = UINavigationController::instance();
    const Ref<UIPanelController> top = stack ? stack->topPanel() : nullptr;
    return top && top->GetPanelType() == type && top->hasOpened() && !stack->isBlocked();
  });
}
