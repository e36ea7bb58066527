#pragma once

#include "engine/core/time.h"
#include "framework/ui/sound/sound_play_multi_base.h"
#include "framework/ui/tween/tweener_util.h"

namespace Orvane {

template <class T = void>
class SoundPlayBGM;

// What every table of music has, whatever its keys.
template <>
class SoundPlayBGM<> : public SoundPlayMultiBase<> {
 public:
  static void Describe(Engine::Fields<SoundPlayBGM>& fields) {
    fields.Inherit<SoundPlayMultiBase<>>()
        .Add("fadeOut", &SoundPlayBGM::fadeOut)
        .Add("autoPlay", &SoundPlayBGM::autoPlay)
        .Add("autoPlayTargetIndex", &SoundPlayBGM::autoPlayTargetIndex);
  }

  float fadeOut = 0;  // seconds, for the music that gives way
  bool autoPlay = false;
  int autoPlayTargetIndex = 0;  // into `items`

 protected:
  bool playsOnWake() const { return autoPlay && autoPlayTargetIndex >= 0 && autoPlayTargetIndex < std::ssize(items); }

  // The channel holds one piece at a time, and starting one cuts off another that is still fading. So the music that
  // gives way fades out first, and the new piece follows once it has; the latest choice is the one that follows.
  void PlayAfterFade(const SoundItemInfo& info) {
    pendingStart_.Kill();
    if (SoundUtil::IsPlayingMusic() && fadeOut > 0) {
      SoundUtil::StopMusic(fadeOut);
      fadeEndsAt_ = Engine::Time::unscaledTime() + fadeOut;
    }
    const double wait = fadeEndsAt_ - Engine::Time::unscaledTime();
    if (wait <= 0) return SoundUtil::Play(info);
    pendingStart_ = TweenerUtil::DelayedCall(this, static_cast<float>(wait), [info] { SoundUtil::Play(info); });
  }

  void CancelPendingStart() { pendingStart_.Kill(); }

 private:
  Engine::Tween pendingStart_;
  double fadeEndsAt_ = 0;  // unscaled seconds
};

// Music under the member names of the enum T.
template <class T>
class SoundPlayBGM : public SoundPlayBGM<> {
 public:
  // The one that woke last.
  static inline Engine::Ref<SoundPlayBGM> instance;

  void Play(T key) {
    if (!table.contains(key)) return;
    const SoundItemInfo& info = table.at(key);
    if (info.itemId.empty() || SoundUtil::IsPlaying(info)) return;
    PlayAfterFade(info);
  }

  void Stop(T key, float fadeOutSeconds) {
    if (!table.contains(key)) return;
    CancelPendingStart();
    SoundUtil::Stop(table.at(key), fadeOutSeconds);
  }

 protected:
  void PrepareTable() override {
    FillTable(table);
    if (playsOnWake()) autoPlayTarget = items[autoPlayTargetIndex].template KeyAs<T>();
  }

  void OnAwake() override {
    instance = this;
    if (playsOnWake()) Play(autoPlayTarget);
  }

  std::map<T, SoundItemInfo> table;
  T autoPlayTarget{};
};

}  // namespace Orvane
