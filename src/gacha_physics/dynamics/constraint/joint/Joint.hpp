#pragma once
// The base of joints: two bodies and an anchor in each body's frame
// (JointAnchors, shared by both engines). It solves nothing; a joint kind
// sets its type and overrides the three solver operations, turning its
// anchors with updateRelativeAnchors.
#include "gacha_physics/dynamics/constraint/Constraint.hpp"
#include "gacha_physics/dynamics/constraint/joint/IJoint.hpp"
#include "physics/common/JointAnchors.hpp"

namespace gacha_physics::dynamics {
class Body;
class World;
}  // namespace gacha_physics::dynamics

namespace gacha_physics::dynamics::constraint::joint {

class Joint : public Constraint, public IJoint, public physics::common::JointAnchors<Body> {
 public:
  IJoint* get_prevJoint() const override { return prev; }
  IJoint* get_nextJoint() const override { return next; }
  void setLocalAnchor1(double x, double y) override { storeAnchor1(x, y); }
  void setLocalAnchor2(double x, double y) override { storeAnchor2(x, y); }

  // Set and cleared by the world that lists the joint.
  World* world = nullptr;
  Joint* prev = nullptr;
  Joint* next = nullptr;
};

}  // namespace gacha_physics::dynamics::constraint::joint
