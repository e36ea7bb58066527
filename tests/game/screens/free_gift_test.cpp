#include <gmock/gmock.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/text/label.h"
#include "framework/state/store/encrypted_prefs.h"
#include "game/screens/result/result_slot_free_reward.h"
#include "tests/game/screens/menu_fixture.h"

using namespace Engine;
using namespace Orvane;
using testing::AnyOf;

namespace {

class FreeGiftTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    EnterTitle();
  }

  Ref<ResultSlotFreeReward> Slot() {
    auto& slot = Spawn(R"({"extends": "UI/Slots/FreeReward"})", navigator().topPanel()->transform());
    slot.GetComponent<ResultSlotFreeReward>()->Init();
    return slot.GetComponent<ResultSlotFreeReward>();
  }

  static std::string Remaining(const Ref<ResultSlotFreeReward>& slot) {
    return slot->transform().Find("Well/Text")->GetComponent<Label>()->text();
  }

  static int ReadyAt() { return EncryptedPrefs::GetInt("_RS_FREEREWARD_TIME"); }
};

// The longest wait is an hour, whatever the clock or the save says.
TEST_F(FreeGiftTest, TheWaitIsNeverLongerThanTheLongestWait) {
  const int now = static_cast<int>(host.calendarStart);
  EncryptedPrefs::SetInt("_RS_FREEREWARD_STEP", 5);
  EncryptedPrefs::SetInt("_RS_FREEREWARD_TIME", now + 126'230'400);  // as if the clock had gone back four years
  const Ref<ResultSlotFreeReward> slot = Slot();
  Step(10);
  EXPECT_EQ(Remaining(slot), "59:59");
  EXPECT_EQ(ReadyAt(), now + 3600);

  host.calendarStart -= 86'400;  // while it counts down
  Step(10);
  EXPECT_THAT(Remaining(slot), AnyOf("59:59", "01:00:00"));
  EXPECT_NEAR(ReadyAt(), now - 86'400 + 3600, 1);
}

// Sums near the end of the 32-bit clock must not wrap into the past, which would offer the gift at once.
TEST_F(FreeGiftTest, AGiftTakenJustBefore2038WaitsItsHour) {
  host.calendarStart = 2'147'483'647 - 60;
  EncryptedPrefs::SetInt("_RS_FREEREWARD_STEP", 4);
  EncryptedPrefs::SetInt("_RS_FREEREWARD_TIME", 1);
  const Ref<ResultSlotFreeReward> slot = Slot();
  slot->transform().Find("btnGet")->GetComponent<Button>()->onClick.Fire();
  EXPECT_EQ(ReadyAt(), 2'147'483'647);
  EXPECT_FALSE(slot->transform().Find("btnGet")->GetComponent<Button>()->isEnabled());
}

}  // namespace
