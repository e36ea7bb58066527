/*
 * Parses a track from data and later evaluates it. Read takes the target from the node's key and
 * the keyframes from its items, and refuses an empty or backward list, which ValueAt relies on.
 * Apply samples the keys and merges the result into a value that several tracks may build up in
 * turn.
 */
#include "engine/animation/clip_track.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace Engine {
namespace {

Vector4 ReadKeyValue(const DataNode& node) {
  if (node.isNumber()) return Vector4(node.AsFloat());
  if (node.isText()) {
    const auto color = ReadValue<Color>(node);
    return {color.r, color.g, color.b, color.a};
  }
  // What is neither number, text nor list is read as a bool, which becomes 1 or 0.
  if (!node.isList()) return Vector4(node.AsBool() ? 1.0f : 0.0f);
  const std::vector<DataNode> numbers = node.items();
  if (numbers.size() < 2 || numbers.size() > 4) node.Fail("expected two to four numbers");
  // Components that a short list leaves out stay 1, so a colour of three numbers is opaque.
  Vector4 value(1);
  for (size_t i = 0; i < numbers.size(); ++i) value[static_cast<int>(i)] = numbers[i].AsFloat();
  return value;
}

ClipTrack::Key ReadKey(const DataNode& node, Ease defaultEase) {
  const std::vector<DataNode> parts = node.items();
  if (parts.size() < 2 || parts.size() > 3) node.Fail("expected [time, value] or [time, value, ease]");
  return {parts[0].AsFloat(), ReadKeyValue(parts[1]), parts.size() == 3 ? parts[2].AsEnum<Ease>() : defaultEase};
}

// Strips the name from both ends: "*Light:color.a" gives Multiply, component "Light", property
// "color" and channel 3, as 'a' is at 7 in the letters and 7 % 4 is 3. Exactly one letter may
// follow the dot.
void ReadName(ClipTrack& track, const DataNode& node) {
  std::string_view name = node.key();
  if (name.starts_with('+') || name.starts_with('*')) {
    track.mode = name.front() == '+' ? ClipTrack::Mode::Add : ClipTrack::Mode::Multiply;
    name.remove_prefix(1);
  }
  if (const size_t colon = name.find(':'); colon != name.npos) {
    track.component = name.substr(0, colon);
    name.remove_prefix(colon + 1);
  }
  if (const size_t dot = name.find('.'); dot != name.npos) {
    const size_t letter = dot + 2 == name.size() ? std::string_view("xyzwrgba").find(name.back()) : name.npos;
    if (letter == name.npos) node.Fail("a channel is one of x, y, z, w, r, g, b and a");
    track.channel = static_cast<int>(letter % 4);
    name = name.substr(0, dot);
  }
  track.property = name;
}

// Holds the first value before the first key and the last value after the last. Of keys with equal
// times the later one wins, which makes a jump, and the divisor stays above zero because `next` is
// strictly later than `time`. Keys at 0 and 2 with time 0.5 ease by 0.25.
Vector4 ValueAt(const std::vector<ClipTrack::Key>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &ClipTrack::Key::time);
  if (next == keys.begin()) return next->value;
  const ClipTrack::Key& last = next[-1];
  if (next == keys.end()) return last.value;
  return Eased(next->ease, last.value, next->value, (time - last.time) / (next->time - last.time));
}

}  // namespace

ClipTrack ClipTrack::Read(std::string path, const DataNode& node, Ease defaultEase) {
  ClipTrack track{std::move(path)};
  ReadName(track, node);
  for (const DataNode& item : node.items()) {
    // On and off have nothing between them, so active steps unless a key names its own ease.
    const Key key = ReadKey(item, track.property == "active" ? Ease::Step : defaultEase);
    // Equal times pass, which is how a track jumps.
    if (key.time < (track.keys.empty() ? 0 : track.keys.back().time)) item.Fail("keys run forwards from time 0");
    track.keys.push_back(key);
  }
  if (track.keys.empty()) node.Fail("a track needs a key");
  return track;
}

// Only the keyed channel is written, so tracks for x and y of one property can follow each other
// without undoing one another.
void ClipTrack::Apply(float time, Vector4& value) const {
  Vector4 keyed = ValueAt(keys, time);
  if (mode == Mode::Add) keyed += value;
  if (mode == Mode::Multiply) keyed *= value;
  if (channel == kAllChannels) {
    value = keyed;
  } else {
    value[channel] = keyed[channel];
  }
}

}  // namespace Engine
