#include "framework/state/binding/data_context.h"
#include "framework/state/binding/data_setter.h"
#include "tests/support/engine_test.h"

namespace Orvane {
namespace {

using namespace Engine;

struct Wallet : DataContext<Wallet> {
  void Init() override { AddData("COINS", std::make_shared<PropertyData<int>>(5)); }
};

struct Display : DataSetter<int> {
  void OnAwake() override { ++wakes; }
  void OnValueChanged(const int& value) override { shown.push_back(value); }

  std::vector<int> shown;
  int wakes = 0;
};

class BindingTest : public EngineTest {
 protected:
  static Display& AddDisplay(const char* key, bool keepLive = false) {
    SceneObject& object = SceneObject::Create("display");
    object.SetActive(false);
    auto& display = object.AddComponent<Display>();
    display.dataTypeKey = key;
    display.keepLiveOnDisabled = keepLive;
    object.SetActive(true);
    return display;
  }
};

TEST_F(BindingTest, ACellAnnouncesOnlyRealChanges) {
  PropertyData<> cell;
  std::string heard;
  cell.onValueChanged().Add(Owner::Process(), [&](const std::any& now, const std::any& before) {
    heard += Format("{0}<{1} ", std::any_cast<int>(now), before.has_value() ? std::any_cast<int>(before) : -1);
  });
  for (const int value : {5, 5, 6}) cell.SetValue(value);
  EXPECT_EQ(heard, "5<-1 6<5 ");
  EXPECT_EQ(PropertyData<int>().value(), 0);
}

TEST_F(BindingTest, ASetterWaitsForTheContextAndForItsKey) {
  const Display &coins = AddDisplay("COINS"), &gems = AddDisplay("GEMS");
  Step(2);
  Wallet::instance().SetData("GEMS", 1);
  Step(2);
  EXPECT_EQ(coins.shown, std::vector{5});
  EXPECT_TRUE(gems.shown.empty());

  Wallet::instance().AddData("GEMS", std::make_shared<PropertyData<>>(std::string("12")));
  Step();
  Wallet::instance().SetData("GEMS", std::string("many"));
  EXPECT_EQ(gems.shown, (std::vector{12, 0}));
  EXPECT_EQ(gems.wakes, 1);
  EXPECT_EQ(TakeLog("Couldn't convert new value 'many'"), 1);
}

TEST_F(BindingTest, ADisabledSetterHearsChangesOnlyWhenKeptLive) {
  Wallet& wallet = Wallet::instance();
  Display &plain = AddDisplay("COINS"), &live = AddDisplay("COINS", true);
  for (Display* display : {&plain, &live}) display->sceneObject().SetActive(false);
  wallet.SetData("COINS", 6);
  wallet.SetData("COINS", 7);
  for (Display* display : {&plain, &live}) display->sceneObject().SetActive(true);
  wallet.SetData("COINS", 8);
  EXPECT_EQ(plain.shown, (std::vector{5, 7, 8}));
  EXPECT_EQ(live.shown, (std::vector{5, 6, 7, 7, 8}));
}

}  // namespace
}  // namespace Orvane
