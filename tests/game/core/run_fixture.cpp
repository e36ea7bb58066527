/*
 * Lets tests play the real game scene on a track drawn as a short string. Start turns the route
 * into map data, enters the game through a minimal title scene and waits until the runner is
 * ready. From there the helpers play on, press buttons, continue after a death or suspend the app.
 * They wait by stepping the engine until a condition holds, mostly with a time limit that fails
 * the test.
 */
#include "tests/game/core/run_fixture.h"

#include <algorithm>

#include "app/tumbo.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "framework/state/events/event_bus.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/track/track_builder.h"

using namespace Engine;
using namespace Orvane;

namespace {

// X is a letter but marks blocks on a tile, so it must not start a new one.
bool IsStep(char letter) { return std::isalpha(letter) && letter != 'X'; }
// Either case of u gives 1 and any other step gives 2; the case matters only for turns.
int DirectionOf(char step) { return std::tolower(step) == 'u' ? 1 : 2; }

}  // namespace

RunTest::RunTest() {
  RegisterAllClasses();
  UseBakedAssets();
  assets.Write("templates/Blank.json", R"({"components": {"Panel": {"touchable": true}, "PanelBase": {}}})");
  // The pause panel is the real one, while the continue and result panels are blank, so a test has
  // to do by itself what their buttons would.
  assets.Write("config/PanelTemplates.json", R"({"templates": [{"name": "pause", "template": "res:UI/PanelPause"},
    {"name": "game_continue", "template": "res:Blank"}, {"name": "game_result_before", "template": "res:Blank"}]})");
  assets.Write("scenes/Title.json", R"({"objects": [
    {"name": "Scene", "components": {"SceneTitle": {"navigationController": "UI"}}},
    {"name": "UI", "layer": "UI", "components": {"UiRoot": {}, "UINavigationController": {"loadingPanel": "Curtain"}},
     "children": [{"extends": "Blank"}, {"name": "Curtain", "extends": "UI/Curtain", "active": false}]}]})");
}

// Walks the route tile by tile: a step letter moves on, and the marks after it furnish that tile.
// For "uuR$" the tiles are (0, 0), (-1, 0), (-2, 0) and (-2, 1) in x and z. The second u gets a
// turn to direction 2, flagged "1" for the capital, and the last tile gets a coin. The route must
// not be empty and must begin with a step letter.
std::string RunTest::Piece(std::string_view route) {
  int x = 0, z = 0, direction = DirectionOf(route[0]);
  // Takes x and z by reference, so a record lands on the tile reached so far.
  const auto record = [&](MapObjectType type, const char* code, int yaw, const char* extra, int y = 0) {
    return Format("@{0}|{1}|{2},{3},{4}|{5}|{6}", static_cast<int>(type), code, x, y, z, yaw, extra);
  };
  std::string text = record(MapObjectType::Gizmo, "p", direction, "1") + record(MapObjectType::Road, "!4:1", 0, "TLF");
  for (auto at = route.begin(); at != route.end();) {
    direction = DirectionOf(*at);
    direction == 1 ? --x : ++z;
    const auto next = std::find_if(at + 1, route.end(), IsStep);
    const auto has = [&](char mark) { return std::find(at, next, mark) != next; };
    // The turn belongs to the tile before the change of direction, hence the look ahead to the
    // next step.
    if (next != route.end() && DirectionOf(*next) != direction) {
      text += record(MapObjectType::Turn, "n", DirectionOf(*next), std::isupper(*next) ? "1" : "0");
    }
    // An underscore leaves a hole in the road.
    if (!has('_')) text += record(MapObjectType::Road, "!4:1", 0, "TLF");
    if (has('$')) text += record(MapObjectType::Coin, "g", direction, "0,0");
    if (has('~')) text += record(MapObjectType::Item, "h", direction, "0");
    if (has('#')) text += record(MapObjectType::Obstacle, "d", direction, "");
    if (has('?')) text += record(MapObjectType::None, "q", direction, "0");
    // Two of them, which the runner meets in one move.
    for (int i = 0; i < 2 && has('X'); ++i) text += record(MapObjectType::Block, "!1:2", 0, "TLF", 1);
    at = next;
  }
  return text + record(MapObjectType::Gizmo, "p", direction, "2");
}

void RunTest::UseRoute(std::string_view route) {
  // Only the u steps count towards the length: "uuR$" gives direction 1 and length 2.
  const auto length = std::ranges::count_if(route, [](char letter) { return std::tolower(letter) == 'u'; });
  assets.Write("data/tracks", Format("@1:|drawn,{0},{1}", DirectionOf(route[0]), length));
  assets.Write("data/map/drawn", Piece(route));
}

void RunTest::Enter() {
  Scene::Load("Title");
  // Gives the title scene time to set up the navigation controller used next.
  Step(3);
  UINavigationController::instance()->ChangeScene("Game", false);
  ASSERT_TRUE(StepUntil([] { return Scene::name() == "Game"; }));
}

void RunTest::Start(std::string_view route) {
  UseRoute(route);
  Enter();
  // The character is tested first, since runner() is of use only once it exists.
  ASSERT_TRUE(StepUntil([] { return Game::character && runner().ready(); }));
}

void RunTest::Click(std::string_view button) {
  const auto find = [&]() -> Ref<Button> {
    const Ref<UIPanelController> top = UINavigationController::instance()->topPanel();
    for (const Ref<Button>& usable : UsableButtons(top->sceneObject())) {
      // A button counts only when its panel has finished opening, so Click waits up to a second
      // for it.
      if (usable->name() == button && top->hasOpened()) return usable;
    }
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(find()); }, 1)) << button;
  Tap(find()->area()->screenCenter());
}

bool RunTest::PlayUntil(FunctionRef<bool()> isOver, double seconds) {
  for (const double end = host.realTime() + seconds; host.realTime() < end && !isOver();) {
    // When the runner faces a sign, a tap takes the place of the plain step.
    runner().currSign() ? TapScreen() : Step();
  }
  // Asks once more, so a condition met on the very last step still counts.
  return isOver();
}

bool RunTest::PlayUntilDistance(int metres) {
  return PlayUntil([&] { return game().GetDistance() >= metres; });
}

// Only waits for a screen to open over the running game; the route itself must bring about the
// death.
void RunTest::Die() {
  ASSERT_TRUE(StepUntil([] { return TopScreen() != "STATIC"; }));
}

// Closes the blank panel and sends the event by hand, as there is no button on it to do so.
void RunTest::Continue() {
  ASSERT_EQ(TopScreen(), "game_continue");
  Step(3);
  UINavigationController::instance()->PopPanel();
  EventBusSystem::EventBus::Dispatch(InGameEventType::GameContinue);
  ASSERT_TRUE(StepUntil([] { return runner().ready(); }));
}

void RunTest::SuspendFor(double seconds) {
  host.Suspend();
  // Handled before the resume, so that the game sees the suspension as an event of its own.
  application->HandleEvents();
  host.Resume(seconds);
  application->HandleEvents();
}

std::string RunTest::TopScreen() { return UINavigationController::instance()->topPanel()->GetPanelType(); }

// Covers only the objects in the track's current window, not the whole route.
int RunTest::CountOnTrack(MapObjectType type) {
  int count = 0;
  Game::track->window().ForEachObject([&](MapObjectBase& object) { count += object.info().type == type; });
  return count;
}
