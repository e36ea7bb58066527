/*
 * Builds the screens that list scores or achievements from authored templates, and takes the input
 * while one is up. ShowScores and ShowAchievements go through Open, which closes any earlier
 * screen, and then add a row per record until the screen holds as many as it may. The static open_
 * is the one screen that receives input. Close clears it at once, though the object itself lives
 * on until its fade has ended.
 */
#include "engine/services/social/records_screen.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/input.h"
#include "engine/scene/templates.h"
#include "engine/ui/animators/property_animators.h"
#include "engine/ui/controls/progress_bar.h"
#include "engine/ui/input/dispatcher.h"
#include "engine/ui/layout/add_child.h"
#include "engine/ui/layout/ui_root.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/image.h"

namespace Engine {
namespace {

constexpr float kFadeSeconds = 0.12f;

// "2023-11-14", where the player lives.
std::string DateText(int64_t time) {
  using namespace std::chrono;
  const minutes offset(Application::host().device().utcOffsetMinutes);
  // The offset is added before rounding down to whole days, so the date turns at local midnight:
  // 23:30 UTC with an offset of 60 minutes already gives the next day. floor, unlike a plain cast,
  // also rounds times before 1970 down.
  const year_month_day date(floor<days>(sys_seconds(seconds(time)) + offset));
  return Format("{0}-{1:00}-{2:00}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

// Takes the last root in the list, and makes one when there is none, so that a screen can open
// without any UI in the scene.
SceneObject& FrontRoot() {
  if (!UiRoot::all().empty()) return UiRoot::all().back()->sceneObject();
  return SceneObject::Create("UI").AddComponent<UiRoot>().sceneObject();
}

}  // namespace

void RecordsRow::Describe(Fields<RecordsRow>& fields) {
  fields.Add("medal", &RecordsRow::medal_)
      .Add("rank", &RecordsRow::rank_)
      .Add("title", &RecordsRow::title_)
      .Add("detail", &RecordsRow::detail_)
      .Add("bar", &RecordsRow::bar_)
      .Add("medalColors", &RecordsRow::medalColors_)
      .Add("scoreFormat", &RecordsRow::scoreFormat_);
}

void RecordsRow::ShowScore(int rank, const PlayerRecords::Score& score) {
  // Ranks count from 1 and the colours from 0: with three colours, rank 3 takes the last one and
  // rank 4 leaves the medal alone.
  if (rank <= std::ssize(medalColors_)) medal_->setColor(medalColors_[rank - 1]);
  rank_->setText(std::to_string(rank));
  title_->setText(Format(scoreFormat_, score.value));
  detail_->setText(DateText(score.time));
}

void RecordsRow::ShowAchievement(const std::string& name, double percent) {
  // A finished achievement takes the colour of first place.
  if (percent >= 100 && !medalColors_.empty()) medal_->setColor(medalColors_.front());
  title_->setText(name);
  // Rounded down, so that 99.9 reads as 99% and the text never claims an achievement that has not
  // earned its medal.
  detail_->setText(Format("{0}%", FloorToInt(percent)));
  bar_->setValue(static_cast<float>(percent / 100));
}

void RecordsScreen::Describe(Fields<RecordsScreen>& fields) {
  fields.Add("window", &RecordsScreen::window_)
      .Add("playerName", &RecordsScreen::playerName_)
      .Add("rows", &RecordsScreen::rows_)
      .Add("rowTemplate", &RecordsScreen::rowTemplate_)
      .Add("emptyNote", &RecordsScreen::emptyNote_)
      .Add("rowPitch", &RecordsScreen::rowPitch_)
      .Add("mostRows", &RecordsScreen::mostRows_)
      .Add("rowsInWindow", &RecordsScreen::rowsInWindow_);
}

Ref<RecordsScreen> RecordsScreen::ShowScores(const std::string& playerName, const PlayerRecords& records) {
  const Ref<RecordsScreen> screen = Open("Services/Leaderboard", playerName);
  if (!screen) return nullptr;
  for (const auto& [id, scores] : records.scores()) {
    // The rank starts again at 1 for each leaderboard, while the limit on rows counts across all
    // of them. Once AddRow gives nothing, the remaining scores are passed over.
    for (int rank = 1; const PlayerRecords::Score& score : scores) {
      if (const Ref<RecordsRow> row = screen->AddRow()) row->ShowScore(rank++, score);
    }
  }
  return screen;
}

Ref<RecordsScreen> RecordsScreen::ShowAchievements(const std::string& playerName, const PlayerRecords& records) {
  const Ref<RecordsScreen> screen = Open("Services/Achievements", playerName);
  if (!screen) return nullptr;
  for (const auto& [id, percent] : records.achievements()) {
    if (const Ref<RecordsRow> row = screen->AddRow()) row->ShowAchievement(id, percent);
  }
  return screen;
}

Ref<RecordsScreen> RecordsScreen::Open(std::string_view path, const std::string& playerName) {
  // This comes before the template is loaded, so an open screen goes away even when the new one
  // cannot be shown.
  if (open_) open_->Close();
  const Ref<SceneObject> original = Templates::Load(path);
  if (!original) {
    Log::Warning("The game services have no screen to show without the template \"{0}\".", path);
    return nullptr;
  }
  open_ = AddUiChild(FrontRoot(), *original).GetComponent<RecordsScreen>();
  open_->playerName_->setText(playerName);
  return open_;
}

Ref<RecordsRow> RecordsScreen::AddRow() {
  if (rowCount_ >= mostRows_) return nullptr;
  emptyNote_->SetActive(false);
  SceneObject& row = AddUiChild(*rows_, *rowTemplate_);
  // Rows are stacked downwards from the authored position. With a pitch of 100, the first lies at
  // 0 and the third at -200.
  row.GetComponent<Area>()->setOffset({0, -rowPitch_ * rowCount_, 0});
  // Only rows beyond those the authored window has room for make it taller, by one pitch each.
  // With room for 4, the fifth row is the first to do so.
  if (++rowCount_ > rowsInWindow_) window_->setSize(window_->size() + Vector2(0, rowPitch_));
  return row.GetComponent<RecordsRow>();
}

void RecordsScreen::TakeInput() {
  if (!open_) return;
  // A finger that was already down closes nothing, and the game must not wait for it to lift.
  Dispatcher::CancelAll();
  bool closes = Input::backPressed();
  for (const HostEvent& touch : Input::touches()) {
    // Remembered across frames, since a tap may go down in one frame and up in a later one. A lift
    // counts only after a touch that began while this screen was open, so the tap that opened it
    // does not close it as well.
    open_->isPressed_ |= touch.kind == HostEvent::Kind::TouchDown;
    closes |= touch.kind == HostEvent::Kind::TouchUp && open_->isPressed_;
  }
  // Swallowed after the key and the touches have been read, and before closing, so that the tap
  // that closes the screen does not reach the game too.
  Input::Swallow();
  if (closes) open_->Close();
}

void RecordsScreen::Close() {
  // Cleared before the fade, so that TakeInput leaves the input to the game from the next frame
  // on, and a new screen can open while this one fades.
  open_ = nullptr;
  AlphaAnimator& fade = ValueAnimator::Begin<AlphaAnimator>(sceneObject(), kFadeSeconds);
  fade.SetStartToCurrentValue();
  fade.to = 0;
  fade.onFinished.AddOnce(this, [this] { sceneObject().Destroy(); });
}

}  // namespace Engine
