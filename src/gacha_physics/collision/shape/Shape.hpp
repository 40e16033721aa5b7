#pragma once
// The base of the gacha engine's shapes: the pose in the body's frame and in
// the world, mass properties, surface and filter data, the contact
// bookkeeping and the box through which the broad phases see the shape.
//
// Synchronisation: the body writes `useCCD`, `x`, `y` and `angle`, then
// calls `sync` (placement) or `syncCCD` (placement and one step of motion);
// each kind brings its world geometry up to date and sets its box exactly
// once.
//
// Shapes are made and owned by the caller (or by the body that cloned
// them); bodies, worlds and broad phases only link them. A shape is never
// copied or moved: its box and edges point back at it.
#include <cstdint>
#include <memory>

#include "gacha_physics/collision/broadphase/AABB.hpp"
#include "gacha_physics/collision/shape/IShape.hpp"
#include "gacha_physics/collision/shape/ShapeType.hpp"

namespace gacha_physics::dynamics {
class Body;
}
namespace gacha_physics::dynamics::constraint::contact {
class ContactLink;
}

namespace gacha_physics::collision::shape {

class Shape : public IShape {
 public:
  explicit Shape(double xLocal = 0, double yLocal = 0, double angleLocal = 0);

  // The base's own versions fail with "Internal Error": every kind has its
  // own.
  virtual void sync(double bodyX, double bodyY, double r00, double r01, double r10, double r11);
  virtual void syncCCD(double bodyX, double bodyY, double angle, double r00, double r01, double r10, double r11,
                       double nextBodyX, double nextBodyY, double nextAngle, double nr00, double nr01, double nr10,
                       double nr11);
  std::unique_ptr<Shape> clone() const override;
  // Writes the common data into the target (pose, mass, surface, masks and
  // flags); not the kind, its geometry, the box, the links or the contacts.
  void copyData(Shape& target) const;

  dynamics::IBody* get_parentBody() const override;
  IShape* get_prevShapeInBody() const override { return prevInBody; }
  IShape* get_nextShapeInBody() const override { return nextInBody; }
  IShape* get_prevShapeInWorld() const override { return prevInWorld; }
  IShape* get_nextShapeInWorld() const override { return nextInWorld; }

  broadphase::AABB aabb;
  double xLocal;
  double yLocal;
  double angleLocal;
  double x = 0;
  double y = 0;
  double angle = 0;
  double mass = 0;
  // About the shape's own position.
  double inertia = 0;
  double friction = 0.1;
  double restitution = 0.3;
  double surfaceVelocityNormal = 0;
  double surfaceVelocityTangent = 0;
  std::uint32_t collisionBitMask = 1;
  std::uint32_t bounceBitMask = 0xFFFFFFFFu;
  ShapeType type = ShapeType::Unknown;
  bool added = false;
  bool disableSelfCollision = false;
  bool useCCD = false;
  bool sensor = false;
  // Contacts of this shape that have contact points now.
  std::int32_t contactCount = 0;
  dynamics::constraint::contact::ContactLink* contactLink = nullptr;
  dynamics::Body* parent = nullptr;
  Shape* prevInBody = nullptr;
  Shape* nextInBody = nullptr;
  Shape* prevInWorld = nullptr;
  Shape* nextInWorld = nullptr;
};

}  // namespace gacha_physics::collision::shape
