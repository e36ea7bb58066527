#include "game/core/objects/map_object_base.h"

#include "framework/foundation/pools/object_pool.h"

void MapObjectBase::ApplyInfo(const MapObjectInfo& info) {
  info_ = info;
  transform().setLocalScale(Engine::Vector3(1));
  transform().setLocalPosition(info.pos);
  transform().setLocalEulerAngles(info.rot);
  if (info.extra.empty()) return;
  if (const auto serializable = GetComponent<ISerializableMapObject>()) serializable->ApplySerializedData(info.extra);
}

void MapObjectBase::Release() {
  ++releaseCount_;
  Orvane::ObjectPool::Recycle(this);
}
