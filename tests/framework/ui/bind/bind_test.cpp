/*
 * Ties widgets to one data cell and checks that they follow it. Each test sets the cell before
 * loading its layout, so the bindings meet a first value on load and later ones through Set. First
 * values show at once, even where an animator is attached, while later numbers are animated.
 * Values that a binding cannot use leave the widget as it was.
 */
#include "engine/ui/controls/progress_bar.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/localization.h"
#include "engine/ui/widgets/image.h"
#include "framework/state/binding/data_context.h"
#include "framework/ui/bind/change_pace.h"
#include "tests/framework/ui/ui_test.h"

namespace Orvane {
namespace {

using namespace Engine;

struct Cells : DataContext<Cells> {
  void Init() override { AddData("CELL", std::make_shared<PropertyData<>>()); }
};

class BindTest : public UiTest {
 protected:
  // The cell takes any type, which lets tests pass a string where a binding expects a number.
  static void Set(std::any value) { Cells::instance().SetData("CELL", std::move(value)); }
  static std::string TextOf(std::string_view name) { return Get<Label>(name).text(); }
};

TEST_F(BindTest, SwitchesFollowTheirCell) {
  Set(true);
  LoadUi(R"(
    {"name": "Badge", "components": {
      "BindObjectToggle": {"dataTypeKey": "CELL", "go": ".", "reversed": true, "keepLiveOnDisabled": true}}},
    {"name": "Buy", "components": {"Button": {}, "BindButton": {"dataTypeKey": "CELL", "button": "."},
      "BindButton#2": {"dataTypeKey": "CELL", "button": "Offer", "controlType": "toggleActive"}}},
    {"name": "Offer", "components": {"Button": {}}},
    {"name": "Sound", "components": {"Toggle": {}, "BindToggle": {"dataTypeKey": "CELL", "toggle": "."}}},
    {"name": "Bar", "components": {"UISpan": {"isBannerLocation": true},
                                   "BindUISpan": {"dataTypeKey": "CELL", "uiSpan": "."}}})");
  // The badge hides its own object, so its binding must go on listening while hidden; otherwise
  // the step back to false would not show it again.
  for (const bool isOn : {true, false, true}) {
    Set(isOn);
    EXPECT_EQ(IsShown("Badge"), !isOn);
    EXPECT_EQ(Get<Button>("Buy").isEnabled(), isOn);
    EXPECT_EQ(IsShown("Offer"), isOn);
    EXPECT_EQ(Get<Toggle>("Sound").value(), isOn);
    EXPECT_EQ(Named("Bar").transform().localPosition().y, isOn ? -144 : 0);
    Step();
  }
}

TEST_F(BindTest, ALabelShowsTheValueThroughItsFormatInTheCurrentLanguage) {
  Set(7);
  LoadUi(R"(
    {"name": "Bare", "components": {"Label": {}, "BindLabel": {"dataTypeKey": "CELL", "label": "."}}},
    {"name": "Best", "components": {"Label": {},
      "BindLabel": {"dataTypeKey": "CELL", "label": ".", "format": "@BEST"}}},
    {"name": "Bars", "components": {"Label": {},
      "BindLabel": {"dataTypeKey": "CELL", "label": ".", "format": "|{0}|"}}},
    {"name": "Bad", "components": {"Label": {},
      "BindLabel": {"dataTypeKey": "CELL", "label": ".", "format": "{1} {"}}})");
  EXPECT_EQ(TextOf("Best"), "Best 7");
  Set(8);
  // Changing the language alone must redraw the label: "Best 8" turns into "Rekord 8" with no new
  // value set. The malformed format is shown as it stands.
  Localization::setLanguage("de");
  EXPECT_THAT((std::array{TextOf("Bare"), TextOf("Best"), TextOf("Bars"), TextOf("Bad")}),
              testing::ElementsAre("8", "Rekord 8", "|8|", "{1} {"));
}

TEST_F(BindTest, ACounterShowsItsFirstValueAtOnceAndCountsToLaterOnes) {
  Set(1000);
  LoadUi(R"({"name": "Coins", "components": {"Label": {}, "TweenLabelCounter": {"format": "{0:N0}"},
                                             "BindLabel": {"dataTypeKey": "CELL", "tweenLabel": "."}}})");
  EXPECT_EQ(TextOf("Coins"), "1,000");
  Set(1010);
  // Counting 10 up in one second gives 1005.5 after 0.55 s, shown rounded as 1,006.
  StepSeconds(0.55);
  EXPECT_EQ(TextOf("Coins"), "1,006");
  // A string is no number, so the count under way goes on to 1,010.
  Set(std::string("lots"));
  StepSeconds(0.5);
  EXPECT_EQ(TextOf("Coins"), "1,010");
  // This is beyond 2^24, up to which a float holds every whole number, so the last digits show
  // that the end value is not passed through one.
  Set(123'456'789);
  StepSeconds(1.1);
  EXPECT_EQ(TextOf("Coins"), "123,456,789");
}

TEST(ChangePace, ADurationFollowsTheChangeWithinItsLimits) {
  EXPECT_EQ(ChangePace().DurationOf(500), 1);
  const ChangePace pace{.amountPerDuration = 100};
  // At 100 per second, 10 would take 0.1 s and is raised to 0.3, 150 takes 1.5 s, and 500 would
  // take 5 s and is cut to 2.1.
  for (const auto& [change, seconds] : {std::pair(10.f, 0.3f), {150.f, 1.5f}, {500.f, 2.1f}}) {
    EXPECT_EQ(pace.DurationOf(change), seconds);
  }
}

TEST_F(BindTest, BarsClampAndIgnoreWhatIsNoNumber) {
  Set(0.25f);
  LoadUi(R"(
    {"name": "Left", "components": {"ProgressBar": {},
      "BindProgressBar": {"dataTypeKey": "CELL", "uiProgress": ".", "reversed": true}}},
    {"name": "Done", "components": {"ProgressBar": {}, "TweenProgressBar": {},
      "BindProgressBar": {"dataTypeKey": "CELL", "uiProgress": ".", "tweenProgress": "."}}})");
  const auto values = [] { return Vector2(Get<ProgressBar>("Left").value(), Get<ProgressBar>("Done").value()); };
  // The left bar is reversed and shows 1 - 0.25. The other has an animator, yet shows its first
  // value without a delay.
  EXPECT_EQ(values(), Vector2(0.75f, 0.25f));
  Set(std::string("half"));
  StepSeconds(1);
  EXPECT_EQ(values(), Vector2(0.75f, 0.25f));

  Set(1.4f);  // a whole second from 0.25 to 1
  StepSeconds(0.25);
  // A quarter of the way: 0.25 + 0.25 * 0.75 = 0.4375.
  EXPECT_NEAR(values().y, 0.4375f, 0.02f);
  StepSeconds(0.6);
  EXPECT_LT(values().y, 0.95f);
  StepSeconds(0.2);
  // The 1.4 is clamped to 1 before it is reversed, so the left bar stands at 0 and not below.
  EXPECT_EQ(values(), Vector2(0, 1));
}

TEST_F(BindTest, ASpriteChangesOnlyToOneThatTheAtlasHas) {
  Set(1);
  LoadUi(R"({"name": "Medal", "components": {"Image": {},
    "BindSprite": {"dataTypeKey": "CELL", "sprite": ".", "format": "Medal{0:00}", "pixelPerfect": true}}})");
  // The 3 becomes "Medal03". The atlas has no "Medal09", and "gold" is not a number, so both leave
  // the sprite and its width of 30 alone.
  for (const std::any& value : {std::any(3), std::any(9), std::any(std::string("gold"))}) {
    Set(value);
    EXPECT_EQ(Get<Image>("Medal").spriteName(), "Medal03");
    EXPECT_EQ(Get<Image>("Medal").width(), 30);
  }
}

}  // namespace
}  // namespace Orvane
