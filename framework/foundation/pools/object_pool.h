#pragma once

#include <unordered_map>

#include "framework/foundation/scene/object_ref.h"
#include "framework/foundation/singletons/singleton_mb.h"

namespace Orvane {

// Lends out copies of templates and takes them back. Idle copies are inactive children of the pool's own object, so
// they outlive the scene that used them. Once a pool has enough copies, lending and returning allocate nothing.
class ObjectPool : public SingletonMB<ObjectPool> {
 public:
  enum class StartupPoolMode { Awake, Start, CallManually };

  struct StartupPool {
    static void Describe(Engine::Fields<StartupPool>& fields);

    int size = 0;
    Engine::Ref<Engine::SceneObject> template_;
  };

  using Copy = Engine::Ref<Engine::SceneObject>;
  using Parent = Engine::Ref<Engine::Transform>;

  static void Describe(Engine::Fields<ObjectPool>& fields);

  static void CreateStartupPools();

  // Does nothing for a template that is absent or has a pool already.
  static void CreatePool(ObjectRef template_, int initialPoolSize = 0);
  // Also loads the clips of the copies' audio sources ahead of their first use.
  static void CreatePool_Sound(ObjectRef template_, int initialPoolSize = 0);

  // Destroys the idle copies and forgets the templates. What is lent out stays so until its template has a pool again.
  static void AllClear();

  // The copy that has been idle longest, or a new one; placed locally to the parent. A template without a pool gives
  // a copy that the pool does not track.
  static Copy Spawn(Copy template_, Parent parent, const Engine::Vector3& position = {},
                    const Engine::Quaternion& rotation = {});
  static Copy Spawn(Copy template_, Parent parent, const Engine::Vector3& position, const Engine::Vector3& rotation);
  static Copy Spawn(Copy template_, const Engine::Vector3& position = {}, const Engine::Quaternion& rotation = {});
  static Copy Spawn(Copy template_, const Engine::Vector3& position, const Engine::Vector3& rotation);

  // The same, from a template's component to the copy's.
  template <std::derived_from<Engine::Behaviour> T, class... Placement>
  static Engine::Ref<T> Spawn(Engine::Ref<T> template_, Placement&&... placement) {
    return Spawn(Copy(template_->sceneObject()), placement...)->template GetComponent<T>();
  }

  // An object that is not lent out is only deactivated.
  static void Recycle(ObjectRef sceneObject);
  static void RecycleAll(ObjectRef template_);
  static void RecycleAll();

  // False once the copy has been destroyed.
  static bool IsSpawned(ObjectRef sceneObject);

  static int CountPooled(ObjectRef template_);
  static int CountAllPooled();
  // These go on counting the copies that were destroyed while lent out.
  static int CountSpawned(ObjectRef template_);
  static int CountAllSpawned();

  // The living copies, oldest first; for a template's component, each copy's component.
  template <class T>
  using List = std::vector<Engine::Ref<T>>;
  template <class T>
  static List<T>& GetPooled(Engine::Ref<T> template_, List<T>& list, bool appendList = false) {
    return Fill(list, instance().Pooled(template_), appendList);
  }
  template <class T>
  static List<T>& GetSpawned(Engine::Ref<T> template_, List<T>& list, bool appendList = false) {
    return Fill(list, instance().Spawned(ObjectRef(template_)), appendList);
  }
  template <class T>
  static List<T> GetPooled(Engine::Ref<T> template_) {
    List<T> list;
    return std::move(GetPooled(template_, list));
  }
  template <class T>
  static List<T> GetSpawned(Engine::Ref<T> template_) {
    List<T> list;
    return std::move(GetSpawned(template_, list));
  }

  // How many copies the pool keeps a record of, for diagnostics.
  static int CountRecords() { return static_cast<int>(instance().loans_.size()); }

  StartupPoolMode startupPoolMode = StartupPoolMode::Awake;
  std::vector<StartupPool> startupPools;

 private:
  struct Pool {
    std::span<const Copy> idle() const { return std::span(queue).subspan(taken); }
    Copy TakeOldest();

    std::vector<Copy> queue;
    size_t taken = 0;  // from the queue's front, which is trimmed now and then
    int lentCount = 0;
    bool isRegistered = false;
  };

  // Made when a copy is first lent out, and used again each later time.
  struct Loan {
    Pool* pool = nullptr;
    uint64_t serial = 0;  // 0 while the copy is not lent out
  };

  template <class T>
  static List<T>& Fill(List<T>& list, std::span<const Copy> copies, bool append) {
    if (!append) list.clear();
    for (const Copy& copy : copies) {
      if (!copy) continue;
      if constexpr (std::is_same_v<T, Engine::SceneObject>) {
        list.push_back(copy);
      } else {
        list.push_back(copy->GetComponent<T>());
      }
    }
    return list;
  }

  void Wake() override;
  void Start() override;

  Pool* FindPool(Copy template_);
  std::span<const Copy> Pooled(ObjectRef template_);
  // Of every template when none is given.
  std::vector<Copy> Spawned(std::optional<Copy> template_);
  void RecordLoan(Copy copy, Pool& pool);

  // Entries never leave, since loans point to them.
  std::unordered_map<Copy, Pool> pools_;
  std::vector<Pool*> registered_;  // in order
  std::unordered_map<Copy, Loan> loans_;
  size_t loansAfterSweep_ = 0;
  uint64_t lastSerial_ = 0;
  bool startupPoolsCreated_ = false;
};

// The pool's operations take templates, copies and components alike.
using ObjectPoolExtensions = ObjectPool;

}  // namespace Orvane
