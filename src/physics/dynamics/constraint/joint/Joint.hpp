#pragma once
// The base of joints between two bodies: two anchors in the bodies' frames
// and their world-oriented twins. The world puts every joint into each
// step's constraint list after the contact points; no concrete joint
// exists yet, so the base solves nothing.
#include "physics/dynamics/constraint/Constraint.hpp"
#include "physics/dynamics/constraint/joint/IJoint.hpp"

namespace physics::dynamics {
class Body;
class World;
}  // namespace physics::dynamics

namespace physics::dynamics::constraint::joint {

class Joint : public Constraint, public IJoint {
 public:
  Joint() = default;
  ~Joint() override = default;

  void setLocalAnchor1(double x, double y) override;
  void setLocalAnchor2(double x, double y) override;
  // Turns the local anchors by the bodies' rotation matrices, which the
  // world refreshes every step before it builds the constraint list.
  void updateRelativeAnchors() noexcept;
  IJoint* get_prevJoint() const override { return prev; }
  IJoint* get_nextJoint() const override { return next; }

  // The world whose joint list holds the joint, or none.
  World* world = nullptr;
  Body* body1 = nullptr;
  Body* body2 = nullptr;
  double localAnchor1x = 0;
  double localAnchor1y = 0;
  double localAnchor2x = 0;
  double localAnchor2y = 0;
  double relativeAnchor1x = 0;
  double relativeAnchor1y = 0;
  double relativeAnchor2x = 0;
  double relativeAnchor2y = 0;
  Joint* prev = nullptr;
  Joint* next = nullptr;
};

}  // namespace physics::dynamics::constraint::joint
