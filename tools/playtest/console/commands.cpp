/*
 * Turns a line of text into an action on a play session, and answers with a line of JSON.
 * RunCommand wraps the line in Words and passes it to Carry, which takes the command and then its
 * arguments off the front, and either acts on the session or fills the answer. Input that cannot
 * be used throws, and RunCommand turns the exception into an answer with "ok" false and the
 * message.
 */
#include "tools/playtest/console/commands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspection.h"
#include "framework/ui/text/language_settings.h"
#include "game/core/data/game_data.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"
#include "tools/playtest/driver/session.h"

using namespace Engine;

namespace {

using Json = nlohmann::ordered_json;

// What is left of a command line.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(Trim(line)) {}

  std::string_view Next() {
    // Without a blank the search gives npos and the word is all that is left: "tap 0.5 0.2" yields
    // "tap", "0.5", "0.2" and then empty words.
    const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
    rest_ = Trim(rest_.substr(word.size()));
    return word;
  }

  // Takes the whole remainder, so a name or a path may contain spaces.
  std::string Rest() {
    if (rest_.empty()) throw std::invalid_argument("expected a name");
    return std::string(rest_);
  }

  double Number(double least, double most) {
    const std::optional<double> number = ParseDouble(Next());
    // Negating the range test also refuses NaN, for which both comparisons are false.
    if (!number || !(*number >= least && *number <= most)) {
      throw std::invalid_argument(Format("expected a number from {0} to {1}", least, most));
    }
    return *number;
  }

  bool Switch() { return Number(0, 1) != 0; }

  // A finger may leave the screen.
  Vector2 Point() {
    // x has to be read before y, because each Number takes a word off the line.
    const double x = Number(-10, 10);
    return {x, Number(-10, 10)};
  }

 private:
  // A view into the caller's line, which has to outlive this object and the words taken from it.
  // It is kept trimmed, so that a word starts at its first character.
  std::string_view rest_;
};

void Step(Session& session, int frames, Json& answer) {
  using Clock = std::chrono::steady_clock;
  std::vector<float> times;
  // A quit or a suspension ends the steps early, so fewer frames may be timed than were asked for.
  for (int frame = 0; frame < frames && !session.hasQuit() && !session.isSuspended(); ++frame) {
    const Clock::time_point begin = Clock::now();
    session.Step();
    times.push_back(std::chrono::duration<float, std::milli>(Clock::now() - begin).count());
  }
  std::ranges::sort(times);
  // An even count gives the upper of the two middle times: 4, 6, 9 and 20 ms give 9. With no
  // frames both figures are 0.
  answer["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
  answer["worst_ms"] = times.empty() ? 0 : times.back();
}

// Without the noise that a float gains as a double.
double Tidy(float value) { return *ParseDouble(NumberText(value)); }

// Of the point under the runner's feet, as fractions of the screen from its top left.
Json ScreenPlace(const Vector3& position) {
  const Ref<Camera> camera = Camera::main();
  if (!camera) return Json();
  const auto [width, height] = Application::screenSize();
  const Vector3 pixel = camera->WorldToScreenPoint(position);
  // Pixels count from the bottom, so y is turned over: pixel 270 of 1080 becomes 1 - 0.25 = 0.75.
  return {Tidy(pixel.x / static_cast<float>(width)), Tidy(1 - pixel.y / static_cast<float>(height))};
}

Json RunnerState(const CharacterControl& runner) {
  const Vector3 position = runner.transform().position();
  // The JSON library makes an object of a list whose entries are all pairs starting with a string,
  // and an array of other lists, so "pos" becomes [x, y, z].
  return {{"pos", {Tidy(position.x), Tidy(position.y), Tidy(position.z)}},
          {"screen", ScreenPlace(position)},
          {"dir", runner.GetDirectionIndex()},
          {"ready", runner.ready()},
          {"state", EnumName(runner.actState())},
          {"speed_scale", Tidy(runner.speedScale())},
          {"in_sign", runner.currSign().handle().isAlive()}};
}

// "runner" is null while there is none, and "selected" is 0 while the random character is chosen.
Json State(const Session& session) {
  const GameData& data = GameData::instance();
  return {{"frame", Time::frameCount()},
          {"scene", Scene::name()},
          {"screens", session.screens()},
          {"blocked", session.isBlocked()},
          {"time_scale", Tidy(Time::timeScale())},
          {"coins", data.savedCoins()},
          {"best", data.savedDistanceMax()},
          {"distance", data.GetDistance()},
          {"worlds_passed", data.GetLevel()},
          {"owned", data.GetCharacters()},
          {"objects", Scene::CountActiveObjects()},
          {"errors", Session::errorCount()},
          {"buttons", session.buttons()},
          {"texts", VisibleTexts()},
          {"runner", Game::character ? RunnerState(*Game::character) : Json()},
          {"selected", data.IsRandomCharacter() ? 0 : data.GetSelectedCharacter()},
          {"links", session.host.openedUrls},
          {"language", Orvane::LanguageSettings::GetLanguageCode()},
          {"switches",
           {{"sfx", data.Value<bool>(DataKey::SETTING_USE_SFX)},
            {"bgm", data.Value<bool>(DataKey::SETTING_USE_BGM)},
            {"vibrate", data.Value<bool>(DataKey::SETTING_USE_VIBRATE)}}}};
}

void Carry(Session& session, Words words, Json& answer) {
  const std::string_view command = words.Next();
  // The upper bound keeps the number within an int, and the cast drops a fraction: 2.7 steps two
  // frames.
  if (command == "step") return Step(session, static_cast<int>(words.Number(0, 1e8)), answer);
  if (command == "down") return session.Down(words.Point());
  if (command == "move") return session.Move(words.Point());
  if (command == "up") return session.Up();
  if (command == "tap") return session.Tap(words.Point());
  if (command == "back") return session.Back();
  if (command == "suspend") return session.Suspend();
  if (command == "resume") return session.Resume(words.Number(0, 1e9));
  // Merges the state into the answer, so "ok" stays in place.
  if (command == "state") return answer.update(State(session));
  if (command == "shot") {
    session.SaveScreenshot(words.Rest());
    answer["triangles"] = Graphics::statistics().triangles;
    answer["draw_calls"] = Graphics::statistics().drawCalls;
  } else if (command == "click") {
    if (!session.Click(words.Rest())) throw std::invalid_argument("the top screen shows no such button");
  } else if (command == "online") {
    session.host.online = words.Switch();
  } else if (command == "autopilot") {
    if (!words.Switch()) return session.autopilot.reset();
    // Switching on again keeps the autopilot that is already running instead of starting a fresh
    // one.
    if (!session.autopilot) session.autopilot.emplace();
  } else {
    throw std::invalid_argument("unknown command");
  }
}

}  // namespace

std::string RunCommand(Session& session, std::string_view line) {
  Json answer{{"ok", true}};
  try {
    Carry(session, Words(line), answer);
  } catch (const std::exception& failure) {
    // Replaces the whole answer, so nothing that was filled in before the exception stays beside
    // the error.
    answer = {{"ok", false}, {"error", failure.what()}};
  }
  // Comes after the catch, so a quit is reported for a failed command too.
  if (session.hasQuit()) answer["quit"] = true;
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them, and here no
  // catch would take it.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
