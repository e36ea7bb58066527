#include "framework/services/store/iap_control.h"

#include <gmock/gmock.h>

#include "engine/services/store/local_store.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/services/store/store_settings.h"
#include "tests/support/answers.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

using namespace Engine;
using testing::ElementsAre;

namespace Orvane {
namespace {

class IAPControlTest : public EngineTest {
 protected:
  IAPControlTest() {
    assets.Write("config/StoreSettings.json", R"({
      "requestHeaders": [{"key": "X-Game", "value": "old"}, {"key": "X-Game", "value": "new"}],
      "products": [{"id": "gone"}, {"id": "no_ads", "type": "NonConsumable", "googlePlayId": "play.no_ads"},
                   {"id": "coins"}]})");
    store.offers = {{"gone", {"", "", false}}, {"no_ads", {"2,99 €", "EUR"}}};
  }

  static IAPControl& iap() { return IAPControl::instance(); }

  void Init() {
    iap().Init(initialized, restored);
    Step();
  }

  LocalStore& store = LocalStore::instance();
  Answers<bool> initialized, results;
  Answers<std::string> restored;
};

TEST_F(IAPControlTest, EverythingFailsAtOnceUntilTheStoreIsReady) {
  iap().Purchase("no_ads", results);
  EXPECT_FALSE(iap().isInitialized());
  store.initializeFailure = StoreFailure::AppNotKnown;
  Init();
  EXPECT_TRUE(iap().isInitialized() && !iap().canUse());
  iap().Purchase("no_ads", results);
  iap().RestorePurchases(results);
  EXPECT_THAT(results, ElementsAre(false, false, false));

  store.initializeFailure.reset();
  Init();
  iap().Init(initialized, restored);
  EXPECT_THAT(initialized, ElementsAre(false, true, true));
  EXPECT_EQ(store.initializations, 2);
}

TEST_F(IAPControlTest, PricesOutlastARestartAndTheFirstCurrencyDecides) {
  EXPECT_EQ(iap().GetLocalizedPrice("no_ads"), "");
  Init();
  EXPECT_EQ(PlatformUtil::GetCurrencyCode(), "EUR");
  application.reset();
  StartEngine();
  EXPECT_FALSE(iap().isInitialized());
  EXPECT_EQ(iap().GetLocalizedPrice("no_ads"), "2,99 €");
}

TEST_F(IAPControlTest, EachOutcomeOfAPurchaseAnswersOnce) {
  Init();
  iap().Purchase("unknown", results);
  iap().Purchase("gone", results);
  store.throwsOnPurchase = true;
  iap().Purchase("coins", results);
  EXPECT_THAT(results, ElementsAre(false, false, false));

  store.throwsOnPurchase = false;
  results.clear();
  store.Report("nothing known");
  iap().Purchase("coins", results);
  Step(2);
  iap().Purchase("no_ads", results);
  Step(2);
  store.purchaseFailure = PurchaseFailure::UserCancelled;
  iap().Purchase("coins", results);
  Step(2);
  EXPECT_THAT(results, ElementsAre(false, true, false));
  EXPECT_THAT(restored, ElementsAre("coins"));
  EXPECT_TRUE(store.pending.empty());
}

TEST_F(IAPControlTest, NothingButItsOwnReportEndsALatePurchase) {
  Init();
  store.Report("no_ads");
  store.answers.delay = 60;
  iap().Purchase("coins", results);
  Answers<bool> second;
  iap().Purchase("no_ads", second);
  StepSeconds(59);
  EXPECT_THAT(restored, ElementsAre("no_ads"));
  EXPECT_THAT(second, ElementsAre(false));
  EXPECT_TRUE(results.empty());
  StepSeconds(2);
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(IAPControlTest, AFailureIsReportedToTheServerBeforeItIsAnswered) {
  LoopbackServer server;
  StoreSettings::instance().useServer = true;
  StoreSettings::instance().reportErrorUri = server.Serve("/report", {"", 500});
  store.purchaseFailure = PurchaseFailure::PaymentDeclined;
  Init();
  iap().Purchase("no_ads", results);
  ASSERT_TRUE(StepUntilAnswered(*application, [&] { return !results.empty(); }));
  EXPECT_THAT(results, ElementsAre(false));

  ASSERT_EQ(server.received().size(), 1);
  EXPECT_EQ(server.received()[0].body,
            "uid=" + PlatformUtil::GetUniqueIdentifier() + "&pid=play.no_ads&reason=PaymentDeclined&ZRI=1");
  EXPECT_EQ(server.received()[0].headers["X-Game"], "new");
}

TEST_F(IAPControlTest, OnlyApplesStoresRestore) {
  store.owned = {"no_ads"};
  Init();
  iap().RestorePurchases(results);
  host.deviceInfo.platform = Platform::IPhone;
  iap().RestorePurchases(results);
  store.restoreSucceeds = false;
  iap().RestorePurchases(results);
  Step();
  EXPECT_THAT(results, ElementsAre(false, true, false));
  EXPECT_THAT(restored, ElementsAre("no_ads"));
}

}  // namespace
}  // namespace Orvane
