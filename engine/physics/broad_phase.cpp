#include "engine/physics/broad_phase.h"

#include "engine/scene/layers.h"

namespace Engine {
namespace {

constexpr uint32_t kNoVersion = 0;

// All that a search reads of a collider that it passes over, packed closely. For the few hundred colliders of a scene,
// each of which must be asked whether it has moved anyway, one pass over these beats any tree or grid.
struct Proxy {
  const Transform* transform;
  uint32_t version;
  Bounds bounds;
};

struct Table {
  std::vector<Proxy> proxies;
  std::vector<BroadPhase::Candidate> candidates;  // in step with the proxies
};

// Apart, so that a search for one kind never passes over the other.
std::array<Table, 2> tables;

Table& TableOf(const Collider& collider) { return tables[collider.isTrigger()]; }

void Refresh(Proxy& proxy, BroadPhase::Candidate& candidate) {
  proxy.version = proxy.transform->version();
  candidate.shape = candidate.collider->shape();
  proxy.bounds = candidate.shape.bounds();
}

}  // namespace

void BroadPhase::Find(const Bounds& area, Kind kind, std::vector<Candidate>& found) {
  static const int uiLayer = LayerTable::NameToLayer("UI");
  auto& [proxies, candidates] = tables[kind == Kind::Trigger];
  found.clear();
  for (size_t i = 0, count = proxies.size(); i < count; ++i) {
    Proxy& proxy = proxies[i];
    if (proxy.version != proxy.transform->version()) Refresh(proxy, candidates[i]);
    if (proxy.bounds.Intersects(area) && proxy.transform->sceneObject().layer() != uiLayer) {
      found.push_back(candidates[i]);
    }
  }
}

void BroadPhase::Add(Collider& collider) {
  auto& [proxies, candidates] = TableOf(collider);
  collider.slot_ = static_cast<int>(proxies.size());
  proxies.push_back({&collider.transform(), kNoVersion, {}});
  candidates.push_back({&collider, {}});
}

void BroadPhase::Remove(Collider& collider) {
  auto& [proxies, candidates] = TableOf(collider);
  const int slot = collider.slot_;
  proxies[slot] = proxies.back();
  candidates[slot] = candidates.back();
  candidates[slot].collider->slot_ = slot;
  collider.slot_ = -1;
  proxies.pop_back();
  candidates.pop_back();
}

void BroadPhase::Invalidate(const Collider& collider) {
  if (collider.slot_ >= 0) TableOf(collider).proxies[collider.slot_].version = kNoVersion;
}

}  // namespace Engine
