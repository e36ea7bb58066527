/*
 * Checks which links a promoted game may open when it is tapped. For each link, a feed is written
 * and fetched, a widget shows its game, and the button is fired. The URLs that the host recorded
 * must then be the unchanged link or nothing.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/controls/button.h"
#include "framework/services/promotion/promotion_control.h"
#include "game/screens/widgets/widget_cross_promotion.h"
#include "tests/game/screens/menu_fixture.h"
#include "tests/support/loopback_server.h"

using namespace Engine;
using namespace Orvane;

namespace {

class CrossPromotionTest : public MenuTest {
 protected:
  // Shows a feed's one game, with no store id of its own, and taps it.
  void TapGameWithLink(const std::string& link) {
    // The nested braces make "p" an array that holds one object.
    const nlohmann::json feed = {{"p", {{{"a", "other.game"}, {"l", link}, {"c", clip}}}}};
    data.Write("feed", feed.dump());
    PromotionControl::FetchData(data / "feed", {});
    // Without data, nothing would open, and the refused links would pass untested.
    ASSERT_TRUE(PromotionControl::hasData);

    SceneObject& widget = Spawn(R"({"components": {"Widget": {}, "WidgetCrossPromotion": {"btnOpen": "Open"}},
      "children": [{"name": "Open", "components": {"Widget": {}, "Button": {}}}]})");
    widget.GetComponent<WidgetCrossPromotion>()->Show({}, false);
    widget.GetComponentInChildren<Button>()->onClick.Fire();
    Step(3);
  }

  LoopbackServer server;
  // Must stay below the server, which its initializer uses, since members are initialized in the
  // order of their declaration.
  const std::string clip = server.Serve("/clip.mp4", {""});
};

// The link comes from a server: another scheme could open a local file or start a program.
TEST_F(CrossPromotionTest, OnlyWebAndStoreLinksAreOpened) {
  const struct {
    const char* link;
    bool isOpened;
  } cases[] = {{"https://example.org/game", true},       {"HTTP://example.org/game", true},
               {"market://details?id=other.game", true}, {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},           {"/usr/bin/xterm", false},
               {" https://example.org", false},          {"", false}};
  for (const auto& [link, isOpened] : cases) {
    // The host outlives each case, so a link opened earlier would otherwise still be listed.
    host.openedUrls.clear();
    TapGameWithLink(link);
    EXPECT_EQ(host.openedUrls, isOpened ? std::vector<std::string>{link} : std::vector<std::string>{}) << link;
  }
}

}  // namespace
