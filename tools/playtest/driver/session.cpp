/*
 * Runs the game frame by frame and plays it through host events. Touches are posted to the host
 * and wait there until Step runs a frame, while suspending and resuming are handled at once. Down,
 * Move and Up share one scripted finger, whose last point is kept while it is down; the autopilot
 * posts its own touches from inside Step. Queries read the navigation stack as it stands after the
 * last frame, and give empty answers when there is no stack.
 */
#include "tools/playtest/driver/session.h"

#include <atomic>
#include <set>
#include <stdexcept>

#include "app/tumbo.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/ui/inspection.h"
#include "framework/ui/screens/ui_navigation_controller.h"
#include "game/core/constants.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/game_settings.h"
#include "game/core/runner/character_control.h"

using namespace Engine;
using Orvane::UINavigationController;

namespace {

// The autopilot's own, so that it never disturbs a scripted drag.
constexpr int kAutopilotFinger = 1;

// Atomic because the log listener may be called on any thread. It belongs to the process and not
// to a Session.
std::atomic<int> errors = 0;

Ref<Orvane::UIPanelController> TopScreen() {
  const auto stack = UINavigationController::instance();
  return stack ? stack->topPanel() : nullptr;
}

std::vector<Ref<Button>> TopButtons() {
  return TopScreen() ? UsableButtons(TopScreen()->sceneObject()) : std::vector<Ref<Button>>();
}

}  // namespace

Session::Session(const Options& options) : host(options.host), dataFolder_(options.dataFolder) {
  // The listener comes before the classes and the application, so that errors logged while they
  // start are counted too.
  Log::ListenOnAnyThread([](const LogMessage& message) { errors += message.isError(); });
  RegisterAllClasses();
  application_.emplace(
      host, TumboOptions(options.assetFolder.empty() ? BakedAssetFolder() : options.assetFolder, options.dataFolder));
}

void Session::Step(int frames) {
  // Both conditions are tested again before each frame, since a frame may itself end the game.
  for (int frame = 0; frame < frames && !hasQuit() && !isSuspended(); ++frame) {
    if (autopilot && autopilot->WantsTap(1.f / static_cast<float>(host.options.framesPerSecond))) {
      const Vector2 middle = Vector2(host.options.size.width, host.options.size.height) / 2.f;
      host.Post({HostEvent::Kind::TouchDown, kAutopilotFinger, middle});
      host.Post({HostEvent::Kind::TouchUp, kAutopilotFinger, middle});
    }
    application_->RunFrame();
    if (afterFrame) afterFrame();
  }
}

// Asks before each frame and once more after the last, so a condition that already holds costs no
// frame. At 60 frames per second, 20 seconds allow 1200 frames. While the game is suspended the
// loop just counts down, without running any.
bool Session::StepUntil(FunctionRef<bool()> isOver, double seconds) {
  for (int frames = RoundToInt(seconds * host.options.framesPerSecond); frames > 0; --frames) {
    if (isOver()) return true;
    Step();
  }
  return isOver();
}

// Lifts a finger that is still down first, so the game never gets two presses in a row without a
// release.
void Session::Down(Vector2 point) {
  Up();
  Touch(HostEvent::Kind::TouchDown, point);
}

void Session::Move(Vector2 point) {
  if (finger_) Touch(HostEvent::Kind::TouchMove, point);
}

void Session::Up() {
  if (finger_) Touch(HostEvent::Kind::TouchUp, *finger_);
  // This has to follow Touch, which stores the point again.
  finger_.reset();
}

// The frame in between lets the game see the press and the release in different frames.
void Session::Tap(Vector2 point) {
  Down(point);
  Step();
  Up();
  Step();
}

// The first button of that name wins. True means that the tap was made, not that the button had
// any effect.
bool Session::Click(std::string_view name) {
  for (const Ref<Button>& button : TopButtons()) {
    if (button->name() != name) continue;
    const Vector2 pixels = button->GetComponent<Area>()->screenCenter();
    // Screen pixels count up from the bottom, points down from the top. On a 720x1280 screen a
    // centre at (360, 320) becomes (0.5, 0.75), which Touch turns back into (360, 320).
    Tap({pixels.x / host.options.size.width, 1 - pixels.y / host.options.size.height});
    return true;
  }
  return false;
}

void Session::Back() {
  host.Post({HostEvent::Kind::Back});
  Step();
}

void Session::Suspend() {
  host.Suspend();
  application_->HandleEvents();
}

void Session::Resume(double secondsLater) {
  host.Resume(secondsLater);
  // Handled here because Step runs no frame while the application is paused.
  application_->HandleEvents();
}

bool Session::StartRun() {
  const Ref<CharacterControl> previous = Game::character;
  UINavigationController::instance()->ChangeScene("Game", false);
  // Waits for the former runner to be gone first; otherwise one still playing in the old run would
  // end the wait at once.
  return StepUntil([&] { return !previous && Game::character && Game::character->isPlaying(); });
}

void Session::SaveScreenshot(const std::string& file) { Files::Write(file, Graphics::CaptureScreen()->EncodePng()); }

std::vector<std::string> Session::screens() const {
  std::vector<std::string> types;
  if (const auto stack = UINavigationController::instance()) {
    for (const auto& screen : stack->panels()) types.push_back(screen->GetPanelType());
  }
  return types;
}

std::string Session::topScreen() const { return TopScreen() ? TopScreen()->GetPanelType() : ""; }

bool Session::isBlocked() const {
  const auto stack = UINavigationController::instance();
  return stack && stack->isBlocked();
}

std::vector<std::string> Session::buttons() const {
  std::vector<std::string> names;
  for (const Ref<Button>& button : TopButtons()) names.push_back(button->name());
  return names;
}

int Session::errorCount() { return errors; }

void Session::Touch(HostEvent::Kind kind, Vector2 point) {
  finger_ = point;
  host.Post({kind, 0, {point.x * host.options.size.width, (1 - point.y) * host.options.size.height}});
}

// Loads the full index, picks the entries of the wanted pieces, writes an index of those alone and
// loads that. An unknown id throws before the write, when the full index is still the one loaded.
void Session::PlayOnly(const std::vector<std::string>& ids) {
  // The index is read from its copy in the data folder, which a start of another build number would replace.
  GameSettings::instance().buildNumber = 1;
  GameData& data = GameData::instance();
  Files::Remove(dataFolder_ + "/" + Constants::TRACK_INFO_FILEPATH);  // an index written here before is no game's copy
  data.ClearCache();
  data.InitTracks();  // the shipped index, whatever was played before
  std::set<std::string> unknown(ids.begin(), ids.end());
  std::string entries;
  for (const int group : {1, 2, 3}) {
    for (const TrackInfo& piece : data.GetTracks(group)) {
      // Erasing does two jobs: what is left at the end is unknown, and a piece listed in a second
      // group is not added again. Ids given twice have already merged in the set.
      if (!unknown.erase(piece.id)) continue;
      entries += Format("|{0},{1},{2},{3}", piece.id, piece.startDirectionIndex, piece.length, piece.name);
    }
  }
  if (!unknown.empty()) throw std::invalid_argument(Format("There is no piece called \"{0}\".", *unknown.begin()));
  // The same entries fill all three groups, so whichever group is asked for, it holds just these
  // pieces.
  Files::Write(dataFolder_ + "/" + Constants::TRACK_INFO_FILEPATH, Format("@1:{0}@2:{0}@3:{0}", entries));
  data.InitTracks();
}
