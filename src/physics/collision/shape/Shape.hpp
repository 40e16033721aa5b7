#pragma once
// The base of every collision shape: its pose in its body's frame and in the
// world, mass properties, material, filter masks, its box for the broad phase
// and its sweep over the coming step.
//
// Synchronisation protocol: the owner (a body, or a shape container of the
// collision library) writes the world pose `x`, `y`, `angle` (and `useCCD`)
// and then calls `sync` or `syncCCD`; the shape brings its cached world
// geometry up to date and ends by handing its box to `aabb.set`.
//
// Shapes are created and owned by their caller; bodies, worlds and broad
// phases only link them. A shape is neither copied nor moved: its box, tree
// leaves and sweep edges point back at it.
#include <cstdint>
#include <memory>

#include "physics/collision/broadphase/AABB.hpp"
#include "physics/collision/shape/IShape.hpp"
#include "physics/collision/shape/ShapeType.hpp"
#include "physics/collision/shape/Sweep.hpp"
#include "physics/develop/gjk/GJKVertex.hpp"

namespace physics::dynamics {
class Body;
}
namespace physics::dynamics::constraint::contact {
class ContactLink;
}
namespace physics::collision::lib {
class ShapeContainer;
}

namespace physics::collision::shape {

class Shape : public IShape {
 public:
  using GJKVertex = develop::gjk::GJKVertex;

  explicit Shape(double xLocal = 0, double yLocal = 0, double angleLocal = 0);
  ~Shape() override = default;

  // Plain synchronisation at the body's pose (translation and rotation rows
  // (r00, r01), (r10, r11)); the shape's own `x`, `y`, `angle` are already
  // written by the caller.
  virtual void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11);
  // Swept synchronisation over one whole step at the current velocities.
  virtual void syncCCD(double bodyX, double bodyY, double angle, double r00, double r01, double r10, double r11,
                       double nextBodyX, double nextBodyY, double nextAngle, double nr00, double nr01,
                       double nr10, double nr11);
  void setSweep(double x1, double y1, double a1, double x2, double y2, double a2) noexcept;

  // The point of the shape's core farthest along the world direction
  // (dx, dy), written into `out`, which is returned. The first form answers
  // for the present pose, the second for the end of the step as the last
  // swept synchronisation left it. Kinds without a support function fail
  // with "GJK not supported".
  GJKVertex& getSupportingVertex(double dx, double dy, GJKVertex& out) const {
    return getSupportingVertexImpl(dx, dy, out);
  }
  GJKVertex& getSupportingVertexForCCD(double dx, double dy, GJKVertex& out) const {
    return getSupportingVertexForCCDImpl(dx, dy, out);
  }

  // Copies the base data (pose, mass, material, masks, flags) into target;
  // not the kind, geometry, gjkRadius, sweep, box, links or contact data.
  virtual void copyData(Shape& target) const;
  std::unique_ptr<Shape> clone() const override;

  IShape* get_prevShapeInWorld() const override { return toView(prevInWorld); }
  IShape* get_nextShapeInWorld() const override { return toView(nextInWorld); }
  IShape* get_prevShapeInBody() const override { return toView(prevInBody); }
  IShape* get_nextShapeInBody() const override { return toView(nextInBody); }
  dynamics::IBody* get_parentBody() const override;

  // Pose.
  double xLocal;
  double yLocal;
  double angleLocal;
  double x = 0;
  double y = 0;
  double angle = 0;

  // Own mass properties about the local origin.
  double mass = 0;
  double inertia = 0;

  // Material.
  double friction = 0.1;
  double restitution = 0.3;
  double surfaceVelocityNormal = 0;
  double surfaceVelocityTangent = 0;

  // Filtering.
  std::uint32_t collisionBitMask = 1;
  bool disableSelfCollision = false;
  bool sensor = false;
  std::uint32_t bounceBitMask = 0xFFFFFFFFu;

  // State.
  ShapeType type = ShapeType::Unknown;
  bool useCCD = false;
  bool added = false;
  std::int32_t contactCount = 0;
  double gjkRadius = 0;

  // Owned parts.
  broadphase::AABB aabb;
  Sweep sweep;

  // Links (not owned).
  dynamics::Body* parent = nullptr;
  Shape* prevInBody = nullptr;
  Shape* nextInBody = nullptr;
  Shape* prevInWorld = nullptr;
  Shape* nextInWorld = nullptr;
  dynamics::constraint::contact::ContactLink* contactLink = nullptr;
  lib::ShapeContainer* container = nullptr;

 protected:
  // A setter of the shape's geometry tells its body, whose next syncs then
  // place the shape in full even at rest.
  void geometryChanged() noexcept;
  virtual GJKVertex& getSupportingVertexImpl(double dx, double dy, GJKVertex& out) const;
  virtual GJKVertex& getSupportingVertexForCCDImpl(double dx, double dy, GJKVertex& out) const;

 private:
  static IShape* toView(Shape* s) noexcept { return s; }
};

}  // namespace physics::collision::shape
