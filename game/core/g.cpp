/*
 * Sets up the engine and the services once per process, forwards selected error logs to analytics,
 * and applies a restored purchase. InitEngineSetting is the entry point: it installs the log hook,
 * which can run on any thread and therefore shares the scene name and the recent reports only
 * under `hookMutex`. OnPurchaseRestored stands apart from that path and acts on the game data, the
 * banner and the panels.
 */
#include "game/core/g.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include "engine/host/application.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/scene.h"
#include "framework/services/achievement/achieve_control.h"
#include "framework/services/ads/ad_control.h"
#include "framework/services/analytics/analytic_control.h"
#include "framework/services/review/rate_control.h"
#include "framework/state/files/streaming_asset_util.h"
#include "framework/ui/layout/ui_span.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "framework/ui/text/language_settings.h"
#include "game/core/constants.h"
#include "game/core/data/game_data.h"
#include "game/core/game_settings.h"
#include "game/core/panel_type.h"
#include "game/core/services/achieve_helper.h"

using namespace Engine;
using namespace Orvane;

namespace {

// What the log hook shares between threads.
std::mutex hookMutex;
// A copy taken in InitEngineSetting, so the hook need not ask the scene from another thread.
std::string sceneName;
std::deque<std::string> logs;

void NoteSceneName() {
  const std::scoped_lock lock(hookMutex);
  sceneName = Scene::name();
}

std::string NotedSceneName() {
  const std::scoped_lock lock(hookMutex);
  // Returned by value, so the caller's copy outlives the lock.
  return sceneName;
}

// Remembers the last ten texts, and is false for one of them.
bool IsNewReport(const std::string& text) {
  constexpr size_t kRemembered = 10;
  const std::scoped_lock lock(hookMutex);
  if (std::ranges::find(logs, text) != logs.end()) return false;
  logs.push_back(text);
  // An eleventh different text pushes out the oldest, which then counts as new if it returns. A
  // repeat does not renew a text's place.
  if (logs.size() > kRemembered) logs.pop_front();
  return true;
}

}  // namespace

void G::InitEngineSetting() {
  // Comes before the check below, so that each later call still updates the name, though it does
  // nothing else.
  NoteSceneName();
  if (std::exchange(isInited, true)) return;
  Application::host().KeepScreenAwake();
  InitEngineSetting_Mobile();
  InitEngineSetting_Mobile_Android();

  AnalyticControl::Init(Constants::ANALYTIC_OPTIONS());
  const auto hook = [](const LogMessage& m) { OnLogMessageReceived(m.condition, m.stackTrace, m.type); };
  Log::ListenOnMainThread(hook);
  Log::ListenOnAnyThread(hook);

  RateControl::instance().Init(GameSettings::instance().buildNumber);
  Achievement::AchieveControl::instance().Init();
  AchieveHelper::Init();
  GameData& data = GameData::instance();
  LanguageSettings::Init();
  UISpan::hasBanner = [] { return false; };
  StreamingAssetUtil::CreateDirectory(Constants::TRACK_ROOTPATH);
  data.InitTracks();
}

void G::InitEngineSetting_Mobile() {
  QualitySettings::pixelLightCount = 0;
  QualitySettings::anisotropicFiltering = true;
  QualitySettings::antiAliasing = 0;
  QualitySettings::shadowCascades = 0;
  QualitySettings::shadowDistance = 15;
  QualitySettings::vSyncCount = 0;
  QualitySettings::fog = false;
  // Goes with vSyncCount at 0, since a vertical sync count would otherwise set the pace.
  Application::setTargetFrameRate(60);
}

// Draws fewer pixels on dense screens.
void G::InitEngineSetting_Mobile_Android() {
  const auto [width, height] = Application::screenSize();
  if (width <= 720) return;
  // A 1440 x 2960 screen becomes 1080 x 2220, and a 1080 x 2340 one 720 x 1560. The height follows
  // the width to keep the proportions, rounded down; widths up to 720 stay as they are.
  const int newWidth = width > 1080 ? 1080 : 720;
  Application::host().RequestResolution({newWidth, newWidth * height / width}, true);
}

// The log keeps what a listener writes from all listeners, so the two lines never come back here.
void G::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, LogType type) {
  if (type != LogType::Error && type != LogType::Exception) return;
  const std::string text = Format("{0}: {1}\n{2}", type, condition, stackTrace);
  if (text.find("Stale touch") == std::string::npos) return;

  // The hook may be on any thread here, hence the noted name.
  Log::Error(NotedSceneName());
  Log::Error(text);
  // The lines above are logged every time, but an error that repeats each frame is recorded once
  // while its text is remembered.
  if (IsNewReport(text)) AnalyticControl::RecordCustomException(std::string(EnumName(type)), condition, stackTrace);
}

void G::OnPurchaseRestored(const std::string& id) {
  // Any other id is ignored and shows no panel.
  if (id != "no_ads") return;
  GameData::instance().ToggleNoAds(true);
  AdControl::instance().HideBanner(true);
  UINavigationController::instance()->PushPanel(PanelType::PRODUCT_RESTORED);
}
