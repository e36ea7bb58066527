/*
 * Drives a scrolling list that shows many records through a small pool of items, by touch, by
 * buttons and by its bar. A Load method builds the scene and calls Start, which fills the list
 * with numbered records and steps two frames before anything is checked. Shown then asks RowAt
 * what is drawn at each of five places around the middle. In columns and strips with n rows, five
 * or more, the first visible row stays between 0 and n - 5; the carousel centres a row and may
 * leave places empty.
 */
#include "engine/scene/templates.h"
#include "engine/ui/controls/scroll_bar.h"
#include "engine/ui/layout/panel.h"
#include "framework/ui/list/scroll_view_list_base.h"
#include "framework/ui/list/ui_scroll_list_sfx.h"
#include "tests/framework/ui/ui_test.h"

namespace Orvane {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Focus = ScrollViewListBase::InitialFocusType;

struct Row : ScrollViewItemBase {
  void SetData(Record record) override {
    ScrollViewItemBase::SetData(record);
    drawn = record->dataId;
    ++redraws;
  }

  // Shared by all rows and not set back between tests, so a bound on it also counts whatever was
  // drawn earlier in the same process.
  static inline int redraws = 0;
  int drawn = -1;
};

struct Ticker : UIScrollListSFX {
  void Play() override { ++ticks; }
  int ticks = 0;
};

// Each list covers the middle of the screen, and shows five rows of 100 units.
class ListTest : public UiTest {
 protected:
  ListTest() {
    // The templates and scenes below name Row and Ticker as components, so both types are
    // registered before any JSON is loaded.
    Catalogue::AddComponents<Row, Ticker>();
    assets.Write("templates/Row.json", R"({"components": {"Image": {"size": 100}, "Row": {"moveLimitMark": "Limit"}},
      "children": [{"name": "Face"}, {"name": "Limit", "position": [30, 0, 0]}]})");
  }

  static std::vector<ScrollViewItemBase::Record> Records(int count) {
    std::vector<ScrollViewItemBase::Record> records(count);
    for (int id = 0; id < count; ++id) (records[id] = std::make_shared<ScrollViewItemBase::DataBase>())->dataId = id;
    return records;
  }

  // Rows sits at 200 because the middle of the first row lies half a row below the panel's upper
  // edge at 250.
  void LoadColumn(int count, int initialRow = 0) {
    LoadUi(R"(
      {"name": "List", "components": {"Panel": {"size": [300, 500], "clips": true, "touchable": true},
        "ScrollView": {"movement": "Vertical", "contentPivot": "Top"},
        "ScrollViewListBase": {"uiPanel": ".", "scrollView": ".", "wrapContent": "Rows",
                               "scrollbar": "Bar", "btnScrollUp": "Up", "btnScrollDn": "Down"}},
       "children": [{"name": "Rows", "position": [0, 200, 0],
                     "components": {"UIWrapLayoutExtend": {"itemSize": 100}}}]},
      {"name": "Bar", "position": [300, 0, 0],
       "components": {"Image": {"size": [40, 500]}, "ScrollBar": {"foreground": "Handle", "direction": "TopToBottom"}},
       "children": [{"name": "Handle", "components": {"Image": {"size": [40, 500]}}}]},
      {"name": "Up", "position": [0, 400, 0], "components": {"Widget": {"size": 100}, "Button": {}}},
      {"name": "Down", "position": [0, -400, 0], "components": {"Widget": {"size": 100}, "Button": {}}})");
    Start(count, Focus::DirectMove, initialRow);
  }

  // Right of the middle, where a mix-up of the view's position with the distance scrolled would show.
  void LoadStrip(int count, int initialRow = 0) {
    LoadUi(R"(
      {"name": "List", "position": [150, 0, 0],
       "components": {"Panel": {"size": [500, 300], "clips": true, "touchable": true},
        "ScrollView": {"contentPivot": "Left"},
        "ScrollViewListBase": {"uiPanel": ".", "scrollView": ".", "wrapContent": "Rows", "scrollbar": "Bar"}},
       "children": [{"name": "Rows", "position": [-200, 0, 0],
                     "components": {"UIWrapLayoutExtend": {"itemSize": 100}}}]},
      {"name": "Bar", "position": [0, -300, 0],
       "components": {"Image": {"size": [500, 40]}, "ScrollBar": {"foreground": "Handle"}},
       "children": [{"name": "Handle", "components": {"Image": {"size": [500, 40]}}}]})");
    Start(count, Focus::DirectMove, initialRow);
  }

  // The extra fields are pasted in front of the list's own settings, so the text must be empty or
  // end with a comma.
  void LoadCarousel(int count, int initialRow, const std::string& fields = "") {
    LoadUi(R"(
      {"name": "List", "components": {"Panel": {"size": [500, 300], "clips": true, "touchable": true},
        "ScrollView": {"contentPivot": "Center"}, "Ticker": {"pivot": "Middle", "rangeH": 0.03},
        "ScrollViewListBase": {)" +
           fields + R"("uiPanel": ".", "scrollView": ".", "wrapContent": "Rows"}},
       "children": [{"name": "Rows", "components": {"UIWrapLayoutExtend": {"itemSize": 100}, "CenterOnChild": {}}}]},
      {"name": "Middle"}, {"name": "Edge", "position": [200, 0, 0]})");
    Start(count, Focus::UseCenterOnChild, initialRow);
  }

  void Start(int count, Focus focus, int row) {
    list().Init(Records(count), {.itemTemplatePath = "Row", .initialFocusType = focus, .dataIndex = row});
    Step(2);
    // A failed assertion here leaves only Start; the calling test goes on.
    ASSERT_TRUE(list().started);
  }

  // Looked up by name at each call, so no reference is kept across a new LoadUi.
  static ScrollViewListBase& list() { return Get<ScrollViewListBase>("List"); }
  static int poolSize() { return Named("Rows").transform().childCount(); }
  static float bar() { return Get<ScrollBar>("Bar").value(); }

  // The row that is drawn that many rows on from the middle of the view; empty when none is exactly there.
  static Ref<Row> RowAt(int slot) {
    const Vector2 step = list().scrollView->canMoveVertically() ? Vector2(0, -100) : Vector2(100, 0);
    const Vector2 middle = list().uiPanel->screenCenter();
    for (const Ref<Row>& row : Named("Rows").GetComponentsInChildren<Row>()) {
      if (glm::distance(row->GetComponent<Area>()->screenCenter(), middle + step * float(slot)) < 1) return row;
    }
    return nullptr;
  }

  // A place without a row reads as -1. A carousel centred on the first of three rows therefore
  // gives -1, -1, 0, 1, 2.
  static std::vector<int> Shown() {
    std::vector<int> rows;
    for (int slot = -2; slot <= 2; ++slot) rows.push_back(RowAt(slot) ? RowAt(slot)->drawn : -1);
    return rows;
  }
  static auto FiveFrom(int first) { return ElementsAre(first, first + 1, first + 2, first + 3, first + 4); }

  void Fling(Vector2 distance, int frames) {
    Drag(kMiddle, distance, frames);
    TouchUp(kMiddle + distance);
  }

  static inline const Vector2 kMiddle{540, 960};
};

TEST_F(ListTest, AThousandRowsAreDraggedFlungAndCentredWithNineItems) {
  LoadCarousel(1000, 500);
  EXPECT_THAT(Shown(), FiveFrom(498));
  EXPECT_EQ(list().focusedDataIndex(), 500);
  EXPECT_LE(Row::redraws, 2 * 9);

  // The drag covers 3.3 rows, and holding still for half a second takes the speed out of it before
  // the release. The list then settles on the nearest row, 503.
  Drag(kMiddle, {-330, 0}, 30);
  StepSeconds(0.5);
  TouchUp(kMiddle - Vector2(330, 0));
  StepSeconds(2);
  EXPECT_THAT(Shown(), FiveFrom(501));
  EXPECT_EQ(list().focusedDataIndex(), 503);

  // The distance alone is three rows and would end at 500, so anything below that shows that the
  // list ran on after the release.
  Fling({300, 0}, 4);
  StepSeconds(3);
  EXPECT_LT(list().focusedDataIndex(), 500);
  EXPECT_THAT(Shown(), FiveFrom(list().focusedDataIndex() - 2));

  // The first step reaches 999, the last row; the second step and the fling have nowhere left to
  // go, and two places stay empty.
  list().CenterOnDirectly(998);
  list().CenterOnNext();
  list().CenterOnNext();
  Fling({-400, 0}, 3);
  StepSeconds(3);
  EXPECT_THAT(Shown(), ElementsAre(997, 998, 999, -1, -1));
  list().CenterOn(996);
  StepSeconds(2);
  EXPECT_THAT(Shown(), FiveFrom(994));
  EXPECT_EQ(poolSize(), 9);
}

TEST_F(ListTest, AListThatIsBuiltAgainStartsAfresh) {
  LoadCarousel(50, 40);
  // Start runs again on the same scene, so nothing of row 40 or of the larger pool may survive in
  // the new list.
  Start(3, Focus::UseCenterOnChild, 0);
  StepSeconds(1);
  EXPECT_THAT(Shown(), ElementsAre(-1, -1, 0, 1, 2));
  Start(1, Focus::UseCenterOnChild, 0);
  // A single row has no neighbour to move to and must come back to the middle.
  Fling({-300, 0}, 5);
  StepSeconds(2);
  EXPECT_THAT(Shown(), ElementsAre(-1, -1, 0, -1, -1));
}

TEST_F(ListTest, AColumnOpensOnItsInitialRowWithAFittingBar) {
  const struct {
    int rows, initialRow, pool, firstShown;
    // The initial row goes to the middle place where it can: 9 gives 7 as the first row, while 19
    // would give 17 and is held at 20 - 5 = 15. The bar is the first row divided by rows - 5, here
    // 7 / 15, and 0 when everything fits. The pool stops growing at nine items.
    float bar;
  } cases[] = {{20, 2, 9, 0, 0}, {20, 9, 9, 7, 7 / 15.f}, {20, 19, 9, 15, 1}, {7, 0, 7, 0, 0}, {5, 4, 5, 0, 0}};
  for (const auto& expected : cases) {
    LoadColumn(expected.rows, expected.initialRow);
    EXPECT_EQ(poolSize(), expected.pool);
    EXPECT_THAT(Shown(), FiveFrom(expected.firstShown));
    EXPECT_NEAR(bar(), expected.bar, 0.001f);
    EXPECT_EQ(Get<ScrollBar>("Bar").barSize(), 5.f / expected.rows);
  }
  // A column fills from the top, so a lone row takes the first place and not the middle one.
  LoadColumn(1);
  EXPECT_THAT(Shown(), ElementsAre(0, -1, -1, -1, -1));
}

TEST_F(ListTest, TheBarAndTheListFollowEachOther) {
  LoadColumn(1000);
  Drag(kMiddle, {0, 900}, 10);
  StepSeconds(1);
  // 900 units are nine rows, and 9 of 995 possible steps is about 0.009. The finger is still down,
  // so the bar has to follow the drag itself.
  EXPECT_NEAR(bar(), 0.009f, 0.001f);
  TouchUp(kMiddle + Vector2(0, 900));

  // The handle is pulled farther than the bar's 500 units, which must stop the list at its last
  // five rows, 995 to 999.
  Drag(Get<Area>("Handle").screenCenter(), {0, -600}, 10);
  TouchUp({0, 0});
  StepSeconds(4);
  EXPECT_THAT(Shown(), FiveFrom(995));
}

TEST_F(ListTest, AStripOpensOnItsInitialRowAndKeepsInStepWithItsBar) {
  for (const auto& [initialRow, first] : {std::pair(2, 0), {19, 15}, {9, 7}}) {
    LoadStrip(20, initialRow);
    EXPECT_THAT(Shown(), FiveFrom(first));
    EXPECT_NEAR(bar(), first / 15.f, 0.001f);
  }

  const Vector2 handle = Get<Area>("Handle").screenCenter();
  Drag(handle, {500, 0}, 10);
  TouchUp(handle + Vector2(500, 0));
  StepSeconds(4);
  EXPECT_THAT(Shown(), FiveFrom(15));
}

TEST_F(ListTest, AStripThatLosesRowsAtItsEndLeavesNoGap) {
  LoadStrip(30, 29);
  // Each shorter list ends before the rows now in view, so the view has to move back to the new
  // last five: 23, then 7, then 0. With five rows nothing is left to scroll and the bar returns to
  // 0.
  for (const int rows : {28, 12, 5}) {
    list().SetDataList(Records(rows));
    EXPECT_THAT(Shown(), FiveFrom(rows - 5));
    EXPECT_EQ(bar(), rows > 5 ? 1 : 0);
  }
}

TEST_F(ListTest, PageButtonsKeepOneRowAndStopAtTheEnds) {
  LoadColumn(12);
  // A page is four of the five visible rows. From 0 it goes to 4, then 8 is held at 12 - 5 = 7;
  // upwards it goes to 3, and -1 is held at 0.
  for (const auto& [button, first] : {std::pair("Down", 4), {"Down", 7}, {"Down", 7}, {"Up", 3}, {"Up", 0}}) {
    TapOn(button);
    EXPECT_THAT(Shown(), FiveFrom(first)) << button;
    EXPECT_NEAR(bar(), first / 7.f, 0.001f);
  }
}

TEST_F(ListTest, ChangingTheRecordsKeepsThePlaceAndThePool) {
  LoadColumn(4);
  list().SetDataList(Records(30));
  EXPECT_THAT(Shown(), FiveFrom(0));

  list().FocusItem(29, true);
  // The row is found by its dataId. The view stood at the end, so row 24 moves in at the top to
  // fill the gap.
  list().RemoveData(27);
  EXPECT_THAT(Shown(), ElementsAre(24, 25, 26, 28, 29));
  // An id that no record has must change nothing.
  list().RemoveData(1234);
  EXPECT_THAT(Shown(), ElementsAre(24, 25, 26, 28, 29));
  EXPECT_EQ(poolSize(), 9);

  // The place is kept as far as twelve rows allow, which is 7; passing true goes back to the top
  // instead.
  list().SetDataList(Records(12));
  EXPECT_THAT(Shown(), FiveFrom(7));
  list().SetDataList(Records(12), true);
  EXPECT_THAT(Shown(), FiveFrom(0));
  list().SetDataList({});
  EXPECT_EQ(poolSize(), 0);
}

TEST_F(ListTest, ItemsGrowAndSpreadByTheirDistanceFromTheMiddle) {
  LoadCarousel(20, 10, R"("itemScaleAct": true, "distLimit": 0.208333, "scaleFactor": 0.8,
                          "itemDistanceAct": true, "centerMark": "Middle", "maxDistanceMark": "Edge",)");
  // The effects are checked after the list was switched off and on, so they have to outlast that.
  Named("List").SetActive(false);
  Named("List").SetActive(true);
  list().CenterOnNext();
  Step();
  // The Edge mark makes 200 units the full distance and the Limit mark makes 30 the full shift, so
  // one row out gives 30 * 100 / 200 = 15 towards its own side. The scale does not fall evenly:
  // one row out it is 1, not the 1.2 halfway between 1.6 and 0.8.
  for (const auto& [slot, scale, shift] : {std::tuple(0, 1.6f, 0.f), {-1, 1.f, -15.f}, {2, 0.8f, 30.f}}) {
    EXPECT_NEAR(RowAt(slot)->transform().localScale().x, scale, 0.01f);
    EXPECT_NEAR(RowAt(slot)->transform().Find("Face")->localPosition().x, shift, 0.1f);
  }
}

TEST_F(ListTest, ItTicksForItemsOtherThanTheLastTwo) {
  LoadCarousel(20, 10);
  std::vector<Ref<Transform>> items = Named("Rows").transform().children();
  Ticker& ticker = Get<Ticker>("List");
  ticker.Init(items, RowAt(0)->transform());
  Drag(kMiddle, {-200, 0}, 20);
  EXPECT_EQ(ticker.ticks, 3);
  // The finger swings between two rows that have both just ticked, so the count must stay at 3.
  for (const float x : {-100, -200, -100}) TouchMove(kMiddle + Vector2(x, 0));
  EXPECT_EQ(ticker.ticks, 3);
}

}  // namespace
}  // namespace Orvane
