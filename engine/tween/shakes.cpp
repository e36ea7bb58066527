/*
 * Queues offsets, adds them to the local positions of their targets in Apply, and takes them off
 * and empties the queue in Undo.
 */
#include "engine/tween/shakes.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct Shake {
  Ref<Transform> target;
  Vector3 offset;
  Vector3 still;
};

std::vector<Shake> shakes;

}  // namespace

void Shakes::Add(Transform& target, const Vector3& offset) { shakes.push_back({target, offset, Vector3(0)}); }

void Shakes::Apply() {
  for (Shake& shake : shakes) {
    if (!shake.target) continue;
    shake.still = shake.target->localPosition();
    shake.target->setLocalPosition(shake.still + shake.offset);
  }
}

void Shakes::Undo() {
  // Last first, because shakes of one target stack: with offsets a and b on p, the second
  // remembers p + a, and the first recognises its own result only once b is gone.
  for (; !shakes.empty(); shakes.pop_back()) {
    const Shake& shake = shakes.back();
    // A target that was put somewhere else between the frames stays there.
    const bool isUntouched = shake.target && shake.target->localPosition() == shake.still + shake.offset;
    if (isUntouched) shake.target->setLocalPosition(shake.still);
  }
}

}  // namespace Engine
