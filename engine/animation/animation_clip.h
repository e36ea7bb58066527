#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip_track.h"

namespace Engine {

class AnimationClip;

// Once stops at the end and leaves the last pose; ClampForever goes on playing that pose.
enum class WrapMode { Once, Loop, PingPong, ClampForever };

// Calls the method of that name on each behaviour of the animated object that declares one. An event at the very end
// of a clip that plays once marks the end of the play, whichever way it runs.
struct ClipEvent {
  float time = 0;
  std::string name;
};

// For behaviours of the animated object that need to know which clip an event came from.
class ClipEventListener {
 public:
  virtual void OnClipEvent(const std::string& name, AnimationClip& clip) = 0;

 protected:
  ~ClipEventListener() = default;
};

// Key frames for an object and its descendants. Everything that plays a clip shares its events and wrap mode.
//   {"wrapMode": "Loop", "ease": "SineInOut", "events": [[0.2, "OnStep"]],
//    "tracks": {"Body": {"+position.y": [[0, 0], [0.2, 0.3, "QuadOut"], [0.4, 0]]}}}
class AnimationClip {
 public:
  static constexpr std::string_view kFolder = "clips";
  static std::shared_ptr<AnimationClip> Load(const std::string& path);

  void Read(const DataNode& node);

  // Seconds; by default up to the last key or event.
  float length() const { return length_; }
  const std::vector<ClipTrack>& tracks() const { return tracks_; }

  bool repeats() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }
  float period() const { return wrapMode == WrapMode::PingPong ? 2 * length_ : length_; }

  // Where within the clip a play is after `time` seconds.
  float Wrap(double time) const;

  std::string name = "Default";  // by default, the file's name without folders
  WrapMode wrapMode = WrapMode::Once;
  std::vector<ClipEvent> events;

 private:
  float length_ = 0;
  std::vector<ClipTrack> tracks_;
};

}  // namespace Engine
