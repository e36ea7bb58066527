/*
 * Checks the positions and viewports that layout components work out from the screen size, the
 * banner and the purchase service. Most cases set the host's size or write a config first and
 * spawn the object afterwards, so that it starts under those conditions. The grid test looks at
 * timing instead: a child added during a frame must be in place when that frame is over.
 */
#include "engine/render/camera.h"
#include "framework/services/store/iap_control.h"
#include "framework/ui/layout/ui_span.h"
#include "tests/framework/ui/ui_test.h"

namespace Orvane {
namespace {

using namespace Engine;
using SpacingTest = UiTest;

TEST_F(SpacingTest, BarsMoveInwardOnTallScreensAndForTheBanner) {
  const struct {
    std::string fields;
    int screenHeight;
    bool banner;
    float y;
  } cases[] = {
      {R"("type": "top")", 2160, true, 490},
      {R"("type": "top")", 2280, false, 485},
      {R"("type": "top", "isBannerLocation": true)", 1920, true, 346},
      {R"("type": "bottom", "isBannerLocation": true)", 1920, false, 510},
      {R"("type": "bottom", "isBannerLocation": true)", 2280, true, 729},
  };
  for (const auto& [fields, screenHeight, banner, y] : cases) {
    host.options.size.height = screenHeight;
    const SceneObject& bar = Spawn(R"({"position": [3, 500, 0],
      "components": {"UISpan": {"extraSpan": 10, "aosWideExtraSpan": 5, )" +
                                   fields + "}}}");
    // The opposite banner state goes first to show that Apply starts from the original position
    // and does not add up shifts. Top bars move down: 500 - 10 - 5 = 485 on the tall screen, 500 -
    // 10 - 144 = 346 with the banner.
    bar.GetComponent<UISpan>()->Apply(!banner);
    bar.GetComponent<UISpan>()->Apply(banner);
    EXPECT_EQ(bar.transform().localPosition(), Vector3(0, y, 0)) << fields << screenHeight;
  }
}

TEST_F(SpacingTest, ABarWaitsForThePurchaseService) {
  const SceneObject& bar = Spawn(R"({"components": {"UISpan": {"type": "bottom", "isBannerLocation": true}}})");
  Step(10);
  EXPECT_EQ(bar.transform().localPosition().y, 0);
  IAPControl::instance().Init({}, {});
  EXPECT_TRUE(StepUntil([&] { return bar.transform().localPosition().y == 144; }));
}

TEST_F(SpacingTest, TheFirstRuleForTheScreensSizeSetsTheViewport) {
  assets.Write("config/ViewportConfig.json", R"({"rules": [
    {"width": 2000, "height": 1000, "orientation": "Portrait", "offset": [0, 0, 1, 1]},
    {"width": 2000, "height": 1000, "offset": [0, 250, 1000, 1250]},
    {"width": 500, "height": 900, "offset": [0.25, 0, 0.5, 1], "isScale": true}]})");
  // The second rule fits 1000 by 2000 though it is written the other way round. Its pixels count
  // from the top: the height is 1250 / 2000 = 0.625 and y is (2000 - 250 - 1250) / 2000 = 0.25. A
  // width one pixel off matches no rule and gets the full screen.
  const std::pair<ScreenSize, Rect> cases[] = {
      {{1000, 2000}, {0, 0.25f, 1, 0.625f}}, {{500, 900}, {0.25f, 0, 0.5f, 1}}, {{501, 900}, {0, 0, 1, 1}}};
  for (const auto& [size, viewport] : cases) {
    host.options.size = size;
    EXPECT_EQ(Spawn(R"({"components": {"Camera": {}, "CameraViewport": {}}})").GetComponent<Camera>()->rect, viewport);
  }
}

TEST_F(SpacingTest, AGridIsLaidOutAgainAtTheEndOfTheFrame) {
  LoadUi(R"({"name": "Grid", "components": {"Grid": {"cell": 100}, "UILayoutReposition": {}},
             "children": [{"name": "First"}]})");
  const auto addLate = [](SceneObject* grid) -> Routine {
    co_yield NextFrame();
    SceneObject::Create("Late", grid->transform());
  };
  Routines::Start(Owner::Process(), addLate(&Named("Grid")));
  Step();
  // Two cells of 100 centred on the grid put the second one at 50.
  EXPECT_EQ(Named("Late").transform().localPosition().x, 50);
}

}  // namespace
}  // namespace Orvane
