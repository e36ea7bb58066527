/*
 * Presses restore three times on one options screen, with no store, a refusing store and a
 * restoring one, and looks at which panel ends up on top.
 */
#include "engine/services/store/local_store.h"
#include "framework/services/store/iap_control.h"
#include "game/screens/options/panel_option.h"
#include "tests/game/screens/menu_fixture.h"

using namespace Engine;
using namespace Orvane;

namespace {

using OptionsTest = MenuTest;

TEST_F(OptionsTest, ARestoreIsConfirmedOnlyWhenTheStoreHasRestored) {
  host.deviceInfo.platform = Platform::IPhone;  // the one kind of store that restores
  EnterTitle();
  const Ref<PanelOption> options = Open(PanelType::OPTION).As<PanelOption>();
  const auto restore = [&] {
    options->OnClick_Restore();
    EXPECT_TRUE(StepUntil([] { return !navigator().isBlocked(); }));
    Step(3);
    return navigator().topPanel()->GetPanelType();
  };

  EXPECT_EQ(restore(), PanelType::OPTION) << "without a store";
  IAPControl::instance().Init({}, {});
  Step();
  LocalStore::instance().restoreSucceeds = false;
  EXPECT_EQ(restore(), PanelType::OPTION) << "refused";
  LocalStore::instance().restoreSucceeds = true;
  // This case comes last because it leaves the confirmation on top, while the two before it expect
  // the options there.
  EXPECT_EQ(restore(), PanelType::PRODUCT_RESTORED);
}

}  // namespace
