/*
 * Leads from a promotion feed to a playing video and on to the promoted game's page. Init fetches
 * the feed and answers through a callback. Show chooses a game unless told to keep the last, and
 * PlayVideo then plays a stored file or starts FetchVideo, which stores the file first. The flags
 * visible, isWatingMedia and hasMedia connect these steps, because a download can end after Hide.
 */
#include "game/screens/widgets/widget_cross_promotion.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/host/application.h"
#include "framework/foundation/platform/platform_util.h"
#include "framework/services/analytics/analytic_control.h"
#include "framework/services/http/request_util.h"
#include "framework/state/files/persistent_asset_provider.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/game_settings.h"

using namespace Engine;
using namespace Orvane;

namespace {

std::string CachedFilepathOf(std::string_view clipUrl) {
  // The query and fragment are cut off before the last segment is taken, so "a/clip?v=2" gives
  // "clip". Without a slash, rfind returns npos, and npos + 1 wraps to 0, which keeps the whole
  // path.
  const std::string_view path = clipUrl.substr(0, clipUrl.find_first_of("?#"));
  return RequestUtil::GetCacheFilepath(std::string(path.substr(path.rfind('/') + 1))) + ".mp4";
}

// The link comes from a server, and other schemes can open local files or start programs.
void OpenFeedLink(const std::string& link) {
  // Schemes ignore case, so a lowered copy is tested. The link is opened as it came, because the
  // rest of it may depend on case.
  const std::string lower = ToLower(link);
  if (lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("market://")) {
    Application::host().OpenUrl(link);
  } else {
    Log::Warning("A promoted game's link is not opened, because it is no http, https or market link.");
  }
}

}  // namespace

void WidgetCrossPromotion::Describe(Fields<WidgetCrossPromotion>& fields) {
  fields.Add("useBlockerPanel", &WidgetCrossPromotion::useBlockerPanel)
      .Add("btnOpen", &WidgetCrossPromotion::btnOpen)
      .Add("type", &WidgetCrossPromotion::type)
      .Add("video", &WidgetCrossPromotion::video);
}

void WidgetCrossPromotion::Wake() {
  if (btnOpen) btnOpen->onClick.Add(this, &WidgetCrossPromotion::OnClick_Open);
}

void WidgetCrossPromotion::OnEnable() {
  // Takes the video up again when the object is enabled after Show. No one waits for an answer
  // here, so the callback is empty.
  if (visible) PlayVideo({});
}

// The feed

void WidgetCrossPromotion::Init(AnalyticHelper::CrossPromotionLocations place, Answer onLoad) {
  if (isWatingData) return;
  location = place;
  // A feed fetched before is answered within this call and without the blocker. After a failed
  // fetch the flag is still false, so the next Init tries again.
  if (isFetchedData) return onLoad(PromotionControl::hasData);

  isWatingData = true;
  ToggleBlocker(true);
  const auto onChecked = [this, onLoad](bool success) {
    // The blocker and both flags are settled before onLoad runs, so it may call Init or Show
    // itself.
    ToggleBlocker(false);
    isWatingData = false;
    isFetchedData = success;
    onLoad(success && PromotionControl::hasData);
  };
  PromotionControl::CheckData(GameSettings::instance().crossPromotionDataUrl(), {this, onChecked});
}

void WidgetCrossPromotion::ToggleBlocker(bool isOn) const {
  if (useBlockerPanel) UINavigationController::instance()->ToggleBlockerPanel(isOn);
}

// The video

void WidgetCrossPromotion::Show(Answer onShow, bool useLastData) {
  visible = true;
  // For an image only visible is set, and onShow gets no answer.
  if (type != MediaType::video) return;
  if (!useLastData) ResetVideo();
  PlayVideo(onShow);
}

void WidgetCrossPromotion::Hide() {
  // A running download is not stopped. It still stores its file for a later Show, and this flag
  // keeps it from starting to play.
  visible = false;
  StopVideo();
}

void WidgetCrossPromotion::ResetVideo() {
  download_.Stop();  // or one game's video would lead to another's page
  // A stopped download can no longer clear isWatingMedia, and hasMedia has to be false for
  // PlayFile to set the next game's file.
  isWatingMedia = hasMedia = false;
  data = PromotionControl::Get(false);
}

void WidgetCrossPromotion::PlayVideo(const Answer& onShow) {
  if (!PromotionControl::hasData || !data) return onShow(false);
  if (isWatingMedia) return;
  const std::string filepath = CachedFilepathOf(data->vidClip);
  if (hasMedia || PersistentAssetProvider::impl->IsExists(filepath)) return PlayFile(filepath, onShow);

  isWatingMedia = true;
  download_ = Routines::Start(this, FetchVideo(data->vidClip, filepath, onShow));  // the object may be inactive
}

void WidgetCrossPromotion::PlayFile(const std::string& filepath, const Answer& onShow) {
  // Set before SetActive, which may run OnEnable and so come back here through PlayVideo. The
  // inner call then leaves the url alone, and the isPlaying test below prevents a second Play.
  if (!std::exchange(hasMedia, true)) video->setUrl(filepath);
  sceneObject().SetActive(true);
  if (!video->isPlaying()) video->Play();
  onShow(true);
}

void WidgetCrossPromotion::StopVideo() {
  // Paused with hasMedia still set, so the next PlayFile does not load the file again.
  if (hasMedia && video && video->isPlaying()) video->Pause();
}

Routine WidgetCrossPromotion::FetchVideo(std::string url, std::string cachedFilepath, Answer onShow) {
  ByteDownload download = RequestUtil::ByteAsync(url);
  co_yield download;
  std::string bytes;
  try {
    bytes = download.TakeBytes();
  } catch (const DownloadError&) {
    co_return;  // the download has reported it
  }
  if (bytes.empty()) co_return onShow(false);

  PersistentAssetProvider::impl->WriteBytes(cachedFilepath, bytes);
  isWatingMedia = false;
  // Hide may have been called during the download, in which case the file is stored but not
  // played.
  visible ? PlayFile(cachedFilepath, onShow) : onShow(false);
}

// The tap

void WidgetCrossPromotion::Click() {
  if (visible && hasMedia) OnClick_Open();
}

void WidgetCrossPromotion::OnClick_Open() {
  if (!data) return;
  AnalyticHelper::ReportCrossPromotion(location, data->appBundleId);
  // The id is preferred for both tracking and opening; the link stands in for it when the id is
  // empty.
  AnalyticControl::TrackPromotionClickDownload(data->appId.empty() ? data->appLink : data->appId);
  data->appId.empty() ? OpenFeedLink(data->appLink) : PlatformUtil::OpenMarket(data->appId);
}
