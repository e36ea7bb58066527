#pragma once

#include "engine/core/callback.h"
#include "engine/ui/controls/button.h"
#include "engine/video/video_player.h"
#include "framework/services/promotion/promotion_control.h"
#include "game/core/services/analytic_helper.h"

// Plays the video of a game from the promotion feed, and opens that game's page when it is tapped. Its object may be
// inactive until there is something to play. A video is downloaded once, and kept in the data folder.
class WidgetCrossPromotion : public Engine::Behaviour {
 public:
  enum class MediaType { video, image };
  using Answer = Engine::Callback<bool>;

  static void Describe(Engine::Fields<WidgetCrossPromotion>& fields);

  // Fetches the feed if need be, and answers whether it lists a game. Ignored during a fetch.
  void Init(AnalyticHelper::CrossPromotionLocations place, Answer onLoad);

  // Answers whether the video is showing; a download that fails, or is under way already, gives no answer.
  void Show(Answer onShow, bool useLastData);
  void Hide();

  // Chooses a game anew.
  void ResetVideo();

  // Only while a video is showing.
  void Click();

 private:
  void Wake() override;
  void OnEnable() override;
  void OnDestroy() override { Hide(); }

  void ToggleBlocker(bool isOn) const;
  void PlayVideo(const Answer& onShow);
  void PlayFile(const std::string& filepath, const Answer& onShow);
  void StopVideo();
  Engine::Routine FetchVideo(std::string url, std::string cachedFilepath, Answer onShow);
  void OnClick_Open();

  bool useBlockerPanel = false;         // while the feed is fetched
  Engine::Ref<Engine::Button> btnOpen;  // optional
  MediaType type = MediaType::video;    // nothing is done for an image
  Engine::Ref<Engine::VideoPlayer> video;

  AnalyticHelper::CrossPromotionLocations location{};
  Orvane::PromotionControl::Info data;
  bool isWatingData = false;
  bool isFetchedData = false;
  bool isWatingMedia = false;  // stays set after a failed download, which is then not tried again
  bool hasMedia = false;
  bool visible = false;
  Engine::RoutineHandle download_;
};
