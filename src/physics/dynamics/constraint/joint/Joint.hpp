#pragma once
// The base of joints between two bodies: two anchors in the bodies' frames
// and their world-oriented twins (JointAnchors, shared by both engines).
// The world puts every joint into each step's constraint list after the
// contact points; no concrete joint exists yet, so the base solves
// nothing.
#include "physics/dynamics/constraint/Constraint.hpp"
#include "physics/dynamics/constraint/joint/IJoint.hpp"
#include "physics/common/JointAnchors.hpp"

namespace physics::dynamics {
class Body;
class World;
}  // namespace physics::dynamics

namespace physics::dynamics::constraint::joint {

class Joint : public Constraint, public IJoint, public physics::common::JointAnchors<Body> {
 public:
  Joint() = default;

  void setLocalAnchor1(double x, double y) override { storeAnchor1(x, y); }
  void setLocalAnchor2(double x, double y) override { storeAnchor2(x, y); }
  IJoint* get_prevJoint() const override { return prev; }
  IJoint* get_nextJoint() const override { return next; }

  // The world whose joint list holds the joint, or none.
  World* world = nullptr;
  Joint* prev = nullptr;
  Joint* next = nullptr;
};

}  // namespace physics::dynamics::constraint::joint
