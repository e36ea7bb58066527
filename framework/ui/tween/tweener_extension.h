#pragma once

#include "engine/core/color.h"
#include "engine/tween/tween.h"

namespace Engine {
class ProgressBar;
class Widget;
}  // namespace Engine

// Each tween is owned by its target, so Tweens::KillAll(target) reaches it.
namespace Orvane::TweenerExtension {

Engine::Tween DOColor(Engine::Widget& target, const Engine::Color& endValue, float duration);
Engine::Tween DOFade(Engine::Widget& target, float endValue, float duration);
Engine::Tween DOProgress(Engine::ProgressBar& target, float endValue, float duration);

}  // namespace Orvane::TweenerExtension
