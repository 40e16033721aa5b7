#pragma once
// Which shapes and which bodies touch, and which pairs began or stopped
// touching in the latest contact update of a world. Contacts feed it with
// begin and end calls; the contact manager opens a new window (`update`) at
// the start of each contact update, so the created and destroyed lists hold
// one update plus the end events of removals made since.
//
// Touching: the pair's contact has contact points. Colliding: touching, and
// the contact recorded with the entry carries a pushing normal impulse from
// the latest solve.
#include "physics/common/ContactPairLists.hpp"
#include "physics/util/PairList.hpp"

namespace physics::collision::shape {
class Shape;
}
namespace physics::dynamics {
class Body;
}

namespace physics::util {

class ContactEventManager
    : public common::ContactPairLists<collision::shape::Shape, dynamics::Body, PairList<collision::shape::Shape>,
                                      PairList<dynamics::Body>> {
 public:
  using Shape = collision::shape::Shape;
  using Body = dynamics::Body;
  using Contact = dynamics::constraint::contact::Contact;

  void onBeginShapeContact(const Shape& a, const Shape& b, Contact& contact);
  void onBeginBodyContact(const Body& a, const Body& b, Contact& contact);
  void onEndShapeContact(const Shape& a, const Shape& b, Contact& contact);
  void onEndBodyContact(const Body& a, const Body& b, Contact& contact);
  // A body pair whose contact `from` stopped touching still touches through
  // `to`: its entry is recorded through `to` from now on, so that colliding
  // is never asked of a record the pool may have handed to another pair.
  void handOverBodyContact(const Body& a, const Body& b, const Contact& from, Contact& to) noexcept;

  // The touching pairs whose recorded contact carries a pushing normal
  // impulse from the latest solve; without a second object, any such pair.
  bool shapesColliding(const Shape& a, const Shape* b = nullptr) const noexcept;
  bool bodiesColliding(const Body& a, const Body* b = nullptr) const noexcept;
};

}  // namespace physics::util
