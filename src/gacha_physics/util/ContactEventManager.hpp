#pragma once
// Which shapes and which bodies touch now, and which pairs began or stopped
// touching since the start of the current step's contact update. The
// contact manager empties the begun and ended lists there (`update`) and
// reports every begin and end; removals between steps report their ends at
// once. Each list starts with 256 slots and doubles when full (the slot
// rules: PairSlots).
#include "physics/common/ContactPairLists.hpp"
#include "physics/common/PairSlots.hpp"

namespace gacha_physics::collision::shape {
class Shape;
}
namespace gacha_physics::dynamics {
class Body;
}

namespace gacha_physics::util {

template <class T>
struct PairSlot {
  const T* first = nullptr;
  const T* second = nullptr;
};

template <class T>
class PairSlotList : public physics::common::PairSlots<PairSlot<T>> {
 public:
  static constexpr std::int32_t kInitialCapacity = 256;

  PairSlotList() : physics::common::PairSlots<PairSlot<T>>(kInitialCapacity) {}

  void add(const T& first, const T& second) { this->append(PairSlot<T>{&first, &second}); }
};

class ContactEventManager
    : public physics::common::ContactPairLists<collision::shape::Shape, dynamics::Body,
                                               PairSlotList<collision::shape::Shape>, PairSlotList<dynamics::Body>> {
 public:
  using Shape = collision::shape::Shape;
  using Body = dynamics::Body;

  void onBeginShapeContact(const Shape& a, const Shape& b);
  // An end that was never begun is still recorded as ended; the touching
  // list is left as it was.
  void onEndShapeContact(const Shape& a, const Shape& b);
  void onBeginBodyContact(const Body& a, const Body& b);
  void onEndBodyContact(const Body& a, const Body& b);
};

}  // namespace gacha_physics::util
