#pragma once
// A point of a touching contact in the sequential-impulse solver. Each
// iteration applies, in this order, a normal impulse aiming at the
// restitution target, a friction impulse within the friction bound of the
// normal one, and a position-correcting impulse that moves only the pseudo
// velocities. While a flipper body's turning speed has just changed, the
// point solves it with the previous step's angular velocity.
//
// Impulses go to body 1 with their sign and to body 2 against it; the
// normal and pseudo impulses stay at or below 0, so they part the bodies
// (body 1 along -n, body 2 along +n).
#include <cstdint>

#include "gacha_physics/dynamics/constraint/Constraint.hpp"
#include "physics/common/ContactPointState.hpp"

namespace gacha_physics::collision::shape {
class Shape;
}
namespace gacha_physics::dynamics {
class Body;
}

namespace gacha_physics::dynamics::constraint::contact {

class ContactPoint final : public Constraint,
                           public physics::common::ContactPointState<collision::shape::Shape, Body> {
 public:
  using Shape = collision::shape::Shape;

  ContactPoint() { type = ConstraintType::Contact; }

  // Starts the point for a touch that begins, and in every step its contact
  // is disabled: the accumulated impulses start from 0.
  void init(Shape& shape1, Shape& shape2, double x, double y, double nx, double ny, double overlap, bool disabled);
  // Refreshes the point of a continuing touch, keeping the accumulated
  // impulses for warm starting.
  void update(double x, double y, double nx, double ny, double overlap, bool disabled);
  void cacheAngularVelocities() noexcept;
  void preSolve() override;
  void solve() override;
  void postSolve() override;

 private:
  // Steps 1, 2, 4, 5 and 6 of a start, shared by init and update.
  void measure(double x, double y, double nx, double ny, double overlap, bool disabled);
};

}  // namespace gacha_physics::dynamics::constraint::contact
