/*
 * Places a pooled copy by its record and later recycles it.
 */
#include "game/core/objects/map_object_base.h"

#include "framework/foundation/pools/object_pool.h"

void MapObjectBase::ApplyInfo(const MapObjectInfo& info) {
  info_ = info;
  transform().setLocalScale(Engine::Vector3(1));
  transform().setLocalPosition(info.pos);
  transform().setLocalEulerAngles(info.rot);
  const auto serializable = GetComponent<ISerializableMapObject>();
  if (!serializable) return;
  // This must precede the first ApplySerializedData, which overwrites the values that came from
  // the template.
  if (!templateState) templateState = serializable->GetSerializedData();
  serializable->ApplySerializedData(info.extra.empty() ? *templateState : info.extra);
}

void MapObjectBase::Release() {
  ++releaseCount_;
  Orvane::ObjectPool::Recycle(this);
}
