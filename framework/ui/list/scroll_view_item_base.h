#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Orvane {

class ScrollViewListBase;

// One of the few objects with which a ScrollViewListBase shows all its rows. It shows one record at a time.
class ScrollViewItemBase : public Engine::Behaviour {
 public:
  // A subclass adds what a row shows.
  struct DataBase {
    virtual ~DataBase() = default;

    int dataId = 0;  // names the row, wherever it stands
  };
  using Record = std::shared_ptr<DataBase>;

  static void Describe(Engine::Fields<ScrollViewItemBase>& fields);

  void Init(int wrapIndex, ScrollViewListBase& list);
  virtual void OnBeforeDestroy() {}

  const Record& data() const { return data_; }
  // -1 before it has a record.
  int GetDataId() const { return data_ ? data_->dataId : -1; }
  // An override calls this one and redraws. The item may be out of view, and then its object is inactive.
  virtual void SetData(Record data) { SetBaseData(std::move(data)); }
  void SetBaseData(Record data) { data_ = std::move(data); }

  virtual void SetFocus(bool /*focus*/) {}

  virtual void SetScale(float scale) { GetScaleTarget().setLocalScale(Engine::Vector3(scale)); }
  virtual Engine::Transform& GetScaleTarget() { return transform(); }

  // Shifts its children sideways from where they were authored; nothing moves without a `moveLimitMark`.
  virtual void MoveVisual(float distance);
  void MoveVisualToLeft(float rate) { MoveVisual(-moveLimit_ * rate); }
  void MoveVisualToRight(float rate) { MoveVisual(moveLimit_ * rate); }

  int wrapIndex() const { return wrapIndex_; }
  float moveLimit() const { return moveLimit_; }

  Engine::Ref<Engine::Transform> moveLimitMark;  // its local x is the furthest shift

 protected:
  Engine::Ref<ScrollViewListBase> scrollView;

 private:
  struct Child {
    Engine::Ref<Engine::Transform> transform;
    float originX;
  };

  Record data_;
  std::vector<Child> children_;
  int wrapIndex_ = 0;
  float moveLimit_ = 0;
  float curMoveX_ = 0;
};

}  // namespace Orvane
