#include "tools/playtest/driver/autopilot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"
#include "game/core/constants.h"
#include "game/core/game.h"
#include "game/core/runner/character_control.h"

using namespace Engine;

namespace {

// A tap is settled on this long before its best moment, which leaves room for it to come early.
constexpr float kForesight = 0.25f;
constexpr float kSecondJumpAfter = 0.3f;

// The best place for the tap, in cells before the middle of the cue's cell.
float LeadOf(Cue::Kind kind) {
  switch (kind) {
    case Cue::Kind::Sign: return 0;
    case Cue::Kind::Hurdle: return 0.8f;
    case Cue::Kind::Gap: return 0.7f;
    case Cue::Kind::WideGap: return 0.6f;
  }
  return 0;
}

}  // namespace

bool Autopilot::WantsTap(float frameSeconds) {
  if (runner_ != Game::character || (runner_ && runner_->isDead())) {
    runner_ = Game::character;
    dealtWith_.reset();
    tapsDueIn_.clear();
  }
  if (!runner_ || !runner_->isPlaying() || !runner_->canControl()) return false;
  if (tapsDueIn_.empty()) Plan(*runner_);

  // A tap acts before its frame's move, so it belongs to the frame whose start is nearest.
  const float step = frameSeconds * Time::timeScale();
  const bool isDue = !tapsDueIn_.empty() && tapsDueIn_.front() <= step / 2;
  if (isDue) tapsDueIn_.pop_front();
  for (float& seconds : tapsDueIn_) seconds -= step;
  return isDue;
}

void Autopilot::Plan(const CharacterControl& runner) {
  const std::optional<Cue> cue = LookAhead(runner, dealtWith_);
  if (!cue) return;
  const Vector3 ahead = Constants::DIRECTIONS[runner.GetDirectionIndex()];
  const float cells = glm::dot(cue->cell - runner.transform().localPosition(), ahead) - LeadOf(cue->kind);
  const float bestIn = cells / runner.forwardSpeed();
  if (bestIn > kForesight) return;

  dealtWith_ = cue->cell;
  tapsDueIn_.push_back(bestIn + DrawError());
  if (cue->kind == Cue::Kind::WideGap) {
    *dealtWith_ += ahead;
    tapsDueIn_.push_back(bestIn + kSecondJumpAfter + DrawError());
  }
}

float Autopilot::DrawError() {
  const double radius = std::sqrt(-2 * std::log(1 - random_.NextUnit()));
  const double normal = radius * std::cos(2 * std::numbers::pi * random_.NextUnit());
  return timing.bias + timing.deviation * static_cast<float>(normal);
}
