#pragma once
// The world as the battle scene sees it: stepping, adding and removing
// bodies and joints, the contact questions, and the three lists. Only World
// implements it.
#include "physics/collision/shape/IShape.hpp"
#include "physics/dynamics/IBody.hpp"
#include "physics/dynamics/constraint/joint/IJoint.hpp"

namespace physics::dynamics {

class World;

class IWorld {
 public:
  using IShape = collision::shape::IShape;
  using IJoint = constraint::joint::IJoint;

  virtual ~IWorld() = default;
  IWorld(const IWorld&) = delete;
  IWorld& operator=(const IWorld&) = delete;

  virtual void step() = 0;
  virtual void addBody(IBody& body) = 0;
  virtual void removeBody(IBody& body) = 0;
  virtual void addJoint(IJoint& joint) = 0;
  virtual void removeJoint(IJoint& joint) = 0;

  // The two objects in either order; without the second, the first and any
  // partner.
  virtual bool bodiesTouching(const IBody& a, const IBody* b = nullptr) const = 0;
  virtual bool bodiesColliding(const IBody& a, const IBody* b = nullptr) const = 0;
  virtual bool shapesTouching(const IShape& a, const IShape* b = nullptr) const = 0;
  virtual bool shapesColliding(const IShape& a, const IShape* b = nullptr) const = 0;
  virtual bool isBodyContactCreated(const IBody& a, const IBody* b = nullptr) const = 0;
  virtual bool isBodyContactDestroyed(const IBody& a, const IBody* b = nullptr) const = 0;
  virtual bool isShapeContactCreated(const IShape& a, const IShape* b = nullptr) const = 0;
  virtual bool isShapeContactDestroyed(const IShape& a, const IShape* b = nullptr) const = 0;

  // First elements; walk on with get_nextBody, get_nextShapeInWorld and
  // get_nextJoint.
  virtual IBody* get_bodyList() const = 0;
  virtual IShape* get_shapeList() const = 0;
  virtual IJoint* get_jointList() const = 0;

 private:
  IWorld() = default;
  friend class World;
};

}  // namespace physics::dynamics
