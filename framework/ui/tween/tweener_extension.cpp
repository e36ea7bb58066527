/*
 * Offers tweens of a widget's colour or alpha and of a progress bar's value, all made by one
 * helper from a getter and setter pair.
 */
#include "framework/ui/tween/tweener_extension.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/progress_bar.h"
#include "engine/ui/widgets/widget.h"

namespace Orvane::TweenerExtension {
namespace {

using namespace Engine;

// Binding the target's address to the member functions leaves a getter without arguments and a
// setter that takes only the value. The address is not an owning one, so the tween must not
// outlive its target; passing the target as owner ties the two together.
template <class Target, class Getter, class Setter, class Value>
Tween TweenProperty(Target& target, Getter get, Setter set, const Value& endValue, float duration) {
  return Tweens::To(target, std::bind_front(get, &target), std::bind_front(set, &target), endValue, duration);
}

}  // namespace

Tween DOColor(Widget& target, const Color& endValue, float duration) {
  return TweenProperty(target, &Widget::color, &Widget::setColor, endValue, duration);
}

Tween DOFade(Widget& target, float endValue, float duration) {
  return TweenProperty(target, &Widget::alpha, &Widget::setAlpha, endValue, duration);
}

Tween DOProgress(ProgressBar& target, float endValue, float duration) {
  return TweenProperty(target, &ProgressBar::value, &ProgressBar::setValue, endValue, duration);
}

}  // namespace Orvane::TweenerExtension
