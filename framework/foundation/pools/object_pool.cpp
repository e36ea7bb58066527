/*
 * Keeps a pool of idle copies for each template and a loan record for each copy that it has lent
 * out. CreatePool registers a template and fills its queue; Spawn takes from the queue or
 * instantiates, places the copy and records the loan; Recycle ends the loan and puts the copy back
 * at the end of the queue. All state belongs to the singleton instance, which the static functions
 * fetch themselves. Loans hold plain pointers to pools, so AllClear only unregisters pools and
 * leaves their entries in the map.
 */
#include "framework/foundation/pools/object_pool.h"

#include <algorithm>

#include "engine/audio/audio_source.h"

namespace Orvane {

using namespace Engine;

void ObjectPool::StartupPool::Describe(Fields<StartupPool>& fields) {
  // The member has an underscore because the bare word is a C++ keyword; the field is still
  // described as "template".
  fields.Add("size", &StartupPool::size).Add("template", &StartupPool::template_);
}

void ObjectPool::Describe(Fields<ObjectPool>& fields) {
  fields.Add("startupPoolMode", &ObjectPool::startupPoolMode).Add("startupPools", &ObjectPool::startupPools);
}

void ObjectPool::Wake() {
  if (startupPoolMode == StartupPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::Start() {
  if (startupPoolMode == StartupPoolMode::Start) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  ObjectPool& self = instance();
  // The flag is set before the first pool is made, so the pools are created once, whether the call
  // comes from Wake, Start or a caller.
  if (std::exchange(self.startupPoolsCreated_, true)) return;
  for (const StartupPool& pool : self.startupPools) CreatePool(pool.template_, pool.size);
}

void ObjectPool::CreatePool(ObjectRef template_, int initialPoolSize) {
  if (!template_) return;
  ObjectPool& self = instance();
  // After AllClear this finds the old entry again, with its `lentCount` and the loans that point
  // to it. The address stored below stays valid because an unordered_map does not move its
  // elements when it grows.
  Pool& pool = self.pools_[template_];
  if (std::exchange(pool.isRegistered, true)) return;
  self.registered_.push_back(&pool);
  for (int i = 0; i < initialPoolSize; ++i) {
    SceneObject& copy = SceneObject::Instantiate(*template_, self.transform());
    copy.SetActive(false);
    pool.queue.emplace_back(copy);
  }
}

void ObjectPool::CreatePool_Sound(ObjectRef template_, int initialPoolSize) {
  CreatePool(template_, initialPoolSize);
  // This runs even if CreatePool found an existing pool, and it reaches the copies that are idle
  // at this moment.
  for (const Copy& copy : GetPooled(Copy(template_))) {
    const Ref<AudioSource> source = copy->GetComponent<AudioSource>();
    if (source && source->clip) source->clip->LoadAudioData();
  }
}

void ObjectPool::AllClear() {
  // The list is emptied before the loop, so a pool registered meanwhile goes into the new list and
  // does not disturb this walk.
  for (Pool* pool : std::exchange(instance().registered_, {})) {
    while (const Copy copy = pool->TakeOldest()) copy->Destroy();
    pool->isRegistered = false;
  }
}

// `template_` must refer to a living object whenever no idle copy is left, since it is
// dereferenced to make a new one.
ObjectPool::Copy ObjectPool::Spawn(Copy template_, Parent parent, const Vector3& position, const Quaternion& rotation) {
  ObjectPool& self = instance();
  Pool* pool = self.FindPool(template_);
  const Copy idle = pool ? pool->TakeOldest() : nullptr;
  SceneObject& copy = idle ? *idle : SceneObject::Instantiate(*template_);
  // The parent comes first because the position and rotation are local to it. An idle copy is
  // still inactive here, so by the time it is enabled it is in place.
  copy.transform().SetParent(parent);
  copy.transform().setLocalPosition(position);
  copy.transform().setLocalRotation(rotation);
  // Recorded first, so that a copy can recycle itself as it is enabled.
  if (pool && pool->isRegistered) self.RecordLoan(copy, *pool);
  if (idle) copy.SetActive(true);
  return copy;
}

ObjectPool::Copy ObjectPool::Spawn(Copy template_, Parent parent, const Vector3& position, const Vector3& rotation) {
  return Spawn(template_, parent, position, Euler(rotation));
}

ObjectPool::Copy ObjectPool::Spawn(Copy template_, const Vector3& position, const Quaternion& rotation) {
  return Spawn(template_, Parent(), position, rotation);
}

ObjectPool::Copy ObjectPool::Spawn(Copy template_, const Vector3& position, const Vector3& rotation) {
  return Spawn(template_, Parent(), position, Euler(rotation));
}

void ObjectPool::Recycle(ObjectRef sceneObject) {
  if (!sceneObject) return;
  ObjectPool& self = instance();
  SceneObject& copy = *sceneObject;
  // A serial of 0 means that the copy is back already. Without this test a second Recycle would
  // queue it twice, and two callers could be lent the same object.
  if (const auto found = self.loans_.find(copy); found != self.loans_.end() && found->second.serial != 0) {
    Pool& pool = *found->second.pool;
    // After AllClear the copy stays active and on loan; it can be returned once its template is
    // registered again.
    if (!pool.isRegistered) return;
    // The loan ends before the copy is deactivated below, so a copy that recycles itself while
    // being disabled is not queued again.
    found->second.serial = 0;
    --pool.lentCount;
    pool.queue.emplace_back(copy);
    copy.transform().SetParent(self.transform());
  }
  copy.SetActive(false);
}

void ObjectPool::RecycleAll(ObjectRef template_) {
  // Spawned returns a separate list, so loans may change during the loop. It runs from the oldest
  // loan on, and the copies join the queue in that order.
  for (const Copy& copy : instance().Spawned(template_)) Recycle(copy);
}

void ObjectPool::RecycleAll() {
  for (const Copy& copy : instance().Spawned(std::nullopt)) Recycle(copy);
}

bool ObjectPool::IsSpawned(ObjectRef sceneObject) {
  const auto& loans = instance().loans_;
  const auto found = loans.find(sceneObject);
  // The record of a destroyed copy can remain until the next sweep, so the reference itself is
  // tested too.
  return sceneObject && found != loans.end() && found->second.serial != 0;
}

int ObjectPool::CountPooled(ObjectRef template_) { return static_cast<int>(instance().Pooled(template_).size()); }

int ObjectPool::CountAllPooled() {
  size_t count = 0;
  for (const Pool* pool : instance().registered_) count += pool->idle().size();
  return static_cast<int>(count);
}

int ObjectPool::CountSpawned(ObjectRef template_) {
  const Pool* pool = instance().FindPool(template_);
  return pool ? pool->lentCount : 0;
}

int ObjectPool::CountAllSpawned() {
  int count = 0;
  // Goes through the map and not `registered_`, so copies lent before AllClear still count.
  for (const auto& entry : instance().pools_) count += entry.second.lentCount;
  return count;
}

ObjectPool::Copy ObjectPool::Pool::TakeOldest() {
  Copy oldest;
  while (!oldest && taken < queue.size()) oldest = queue[taken++];
  // Erasing only once half of the queue is used up moves no more entries than were taken, which
  // keeps the average cost constant. With four entries, the first take leaves them in place and
  // the second drops two and resets `taken` to 0.
  if (taken * 2 >= queue.size()) queue.erase(queue.begin(), queue.begin() + std::exchange(taken, 0));
  return oldest;
}

ObjectPool::Pool* ObjectPool::FindPool(Copy template_) {
  const auto found = pools_.find(template_);
  return found == pools_.end() ? nullptr : &found->second;
}

std::span<const ObjectPool::Copy> ObjectPool::Pooled(ObjectRef template_) {
  const Pool* pool = FindPool(template_);
  // The span looks into the pool's queue and holds only until that queue changes.
  return pool ? pool->idle() : std::span<const Copy>();
}

std::vector<ObjectPool::Copy> ObjectPool::Spawned(std::optional<Copy> template_) {
  const Pool* pool = template_ ? FindPool(*template_) : nullptr;
  std::vector<Copy> copies;
  for (const auto& [copy, loan] : loans_) {
    // A template without a pool leaves `pool` null, which no loan matches, so the list stays
    // empty; without a template every living loan passes.
    if (copy && loan.serial != 0 && (!template_ || loan.pool == pool)) copies.push_back(copy);
  }
  // The map has no order of its own; serials grow with each loan, so they give the order of
  // lending.
  std::ranges::sort(copies, {}, [&](const Copy& copy) { return loans_.at(copy).serial; });
  return copies;
}

void ObjectPool::RecordLoan(Copy copy, Pool& pool) {
  // Copies die with the scenes that they were lent to. Their records go whenever the table has doubled; only their
  // share of `lentCount` stays.
  if (loans_.size() > 2 * loansAfterSweep_) {
    std::erase_if(loans_, [](const auto& entry) { return !entry.first; });
    // If 100 records survive, the next sweep comes when a loan finds more than 200.
    loansAfterSweep_ = loans_.size();
  }
  // A copy lent before reuses its record. The serial is raised before use, so the first is 1 and 0
  // keeps its meaning of not lent.
  loans_[copy] = {&pool, ++lastSerial_};
  ++pool.lentCount;
}

}  // namespace Orvane
