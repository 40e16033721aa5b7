#pragma once
// One contact point of a touching contact, solved by sequential impulses: a
// normal impulse toward a restitution target, a friction impulse bounded by
// the normal one, and a position-correcting impulse on the pseudo
// velocities. A flipper body that has just changed its turning speed hits
// with the previous step's angular velocity during the solve.
//
// Signs: an impulse λ changes body 1 by +λ times its per-unit change and
// body 2 by -λ times its own. The normal and pseudo impulses never become
// positive, so they push body 1 along -n and body 2 along +n.
#include <cstdint>

#include "gacha_physics/dynamics/constraint/Constraint.hpp"

namespace gacha_physics::collision::shape {
class Shape;
}
namespace gacha_physics::dynamics {
class Body;
}

namespace gacha_physics::dynamics::constraint::contact {

class ContactPoint final : public Constraint {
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

  Shape* s1 = nullptr;
  Shape* s2 = nullptr;
  Body* b1 = nullptr;
  Body* b2 = nullptr;
  std::int32_t id = 0;
  double x = 0;
  double y = 0;
  double nx = 0;
  double ny = 0;
  double tx = 0;
  double ty = 0;
  double overlap = 0;
  bool disabled = false;
  double rp1x = 0;
  double rp1y = 0;
  double rp2x = 0;
  double rp2y = 0;
  double rvan1 = 0;
  double rvan2 = 0;
  double rvat1 = 0;
  double rvat2 = 0;
  double rvnBias = 0;
  double rvtBias = 0;
  double rvn = 0;
  double restitution = 0;
  double friction = 0;
  double denomn = 0;
  double denomt = 0;
  double uv1nx = 0;
  double uv1ny = 0;
  double uv1na = 0;
  double uv2nx = 0;
  double uv2ny = 0;
  double uv2na = 0;
  double uv1tx = 0;
  double uv1ty = 0;
  double uv1ta = 0;
  double uv2tx = 0;
  double uv2ty = 0;
  double uv2ta = 0;
  double target = 0;
  double targetPseudoVelocity = 0;
  double impulseN = 0;
  double impulseT = 0;
  double impulseP = 0;
  bool warmStarting = false;
  double angularVelocityCache1 = 0;
  double angularVelocityCache2 = 0;
  bool cachedAngularVelocity1 = false;
  bool cachedAngularVelocity2 = false;

 private:
  // Steps 1, 2, 4, 5 and 6 of a start, shared by init and update.
  void measure(double x, double y, double nx, double ny, double overlap, bool disabled);
};

}  // namespace gacha_physics::dynamics::constraint::contact
