#pragma once
// The base of joints: two bodies and an anchor in each body's frame. It
// solves nothing; a joint kind sets its type and overrides the three solver
// operations, turning its anchors with updateRelativeAnchors.
#include "gacha_physics/dynamics/constraint/Constraint.hpp"
#include "gacha_physics/dynamics/constraint/joint/IJoint.hpp"

namespace gacha_physics::dynamics {
class Body;
class World;
}  // namespace gacha_physics::dynamics

namespace gacha_physics::dynamics::constraint::joint {

class Joint : public Constraint, public IJoint {
 public:
  Joint() = default;

  // The anchors turned by each body's joint matrix (rotMatrix00..11).
  void updateRelativeAnchors() noexcept;
  void setLocalAnchor1(double x, double y) override;
  void setLocalAnchor2(double x, double y) override;
  IJoint* get_prevJoint() const override { return prev; }
  IJoint* get_nextJoint() const override { return next; }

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
  World* world = nullptr;
};

}  // namespace gacha_physics::dynamics::constraint::joint
