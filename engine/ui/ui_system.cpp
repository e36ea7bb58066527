#include "engine/ui/ui_system.h"

#include "engine/host/input.h"
#include "engine/ui/animators/property_animators.h"
#include "engine/ui/input/dispatcher.h"
#include "engine/ui/layout/ui_root.h"
#include "engine/ui/text/glyph_cache.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/localization.h"

namespace Engine {

void UiSystem::BeginFrame() {
  UiRoot::FitAllToScreen();
  Dispatcher::Dispatch();
}

void UiSystem::FinishUpdate() {
  LookAnimator::ShowNewlyEnabled();
  Label::ResizeChanged();
}

// A touch still waiting would begin a press whose release may never come.
void UiSystem::Pause() {
  Input::Swallow();
  Dispatcher::CancelAll();
}

void UiSystem::Clear() {
  Dispatcher::Clear();
  GlyphCache::Shared().Clear();
  Localization::MarkAsNotLoaded();
}

}  // namespace Engine
