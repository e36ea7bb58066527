/*
 * Builds clips from JSON and maps a play's running time to a place within the clip. Load finds the
 * data and Read fills the clip in, taking the length from the latest key or event unless the data
 * gives one. Players keep an unwrapped time and pass it through Wrap before posing.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/resources.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

std::vector<ClipTrack> ReadTracks(const DataNode& node, Ease defaultEase) {
  std::vector<ClipTrack> tracks;
  for (const DataNode& objects : node.members()) {
    // One entry can serve several objects: the key "ArmL, ArmR" with two properties gives four
    // tracks.
    for (const std::string_view path : Split(objects.key(), ",")) {
      for (const DataNode& track : objects.members()) {
        tracks.push_back(ClipTrack::Read(std::string(Trim(path)), track, defaultEase));
      }
    }
  }
  return tracks;
}

std::vector<ClipEvent> ReadEvents(const DataNode& node) {
  std::vector<ClipEvent> events;
  for (const DataNode& event : node.items()) {
    const std::vector<DataNode> parts = event.items();
    if (parts.size() != 2) event.Fail("expected [time, method]");
    events.push_back({parts[0].AsFloat(), parts[1].AsText()});
  }
  return events;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& path) {
  const std::optional<DataNode> node = Resources::ReadData(std::string(kFolder) + '/' + path + ".json");
  if (!node) return nullptr;
  auto clip = std::make_shared<AnimationClip>();
  // Set before Read, so that a name in the data wins.
  clip->name = LastPathPart(path);
  clip->Read(*node);
  return clip;
}

void AnimationClip::Read(const DataNode& node) {
  node.AllowOnly({"name", "wrapMode", "ease", "length", "tracks", "events"});
  Ease ease = Ease::Linear;
  if (const auto found = node.Find("name")) name = found->AsText();
  if (const auto found = node.Find("wrapMode")) wrapMode = found->AsEnum<WrapMode>();
  if (const auto found = node.Find("ease")) ease = found->AsEnum<Ease>();
  if (const auto found = node.Find("tracks")) tracks_ = ReadTracks(*found, ease);
  if (const auto found = node.Find("events")) events = ReadEvents(*found);

  for (const ClipTrack& track : tracks_) length_ = std::max(length_, track.keys.back().time);
  for (const ClipEvent& event : events) length_ = std::max(length_, event.time);
  // Overrides the computed length, even with a shorter one.
  if (const auto found = node.Find("length")) length_ = found->AsFloat();
  if (length_ < 0) node.Fail("a length cannot be negative");
}

float AnimationClip::Wrap(double time) const {
  if (!repeats() || length_ == 0) return std::clamp(static_cast<float>(time), 0.0f, length_);
  const double period = this->period();
  // Rounding down keeps backward play in range too: in a 2-second loop, -0.5 gives -0.5 + 2 = 1.5.
  const auto within = static_cast<float>(time - std::floor(time / period) * period);
  // The second half of a PingPong period runs back: with length 2 and period 4, time 3 gives 4 - 3
  // = 1.
  return within > length_ ? 2 * length_ - within : within;
}

}  // namespace Engine
