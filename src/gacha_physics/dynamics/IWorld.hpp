#pragma once
// The view of a world for its caller. Only World implements it. The contact
// questions answer for the latest step (from the start of its contact
// update) and for removals made since; a left-out second argument means any
// partner.
namespace gacha_physics::collision::shape {
class IShape;
}
namespace gacha_physics::dynamics::constraint::joint {
class IJoint;
}

namespace gacha_physics::dynamics {

class IBody;

class IWorld {
 public:
  using IShape = collision::shape::IShape;
  using IJoint = constraint::joint::IJoint;

  virtual ~IWorld() = default;
  IWorld(const IWorld&) = delete;
  IWorld& operator=(const IWorld&) = delete;

  virtual void step() = 0;
  virtual bool shapesTouching(const IShape& shape, const IShape* other = nullptr) const = 0;
  virtual void removeJoint(IJoint& joint) = 0;
  virtual void removeBody(IBody& body) = 0;
  virtual bool isShapeContactDestroyed(const IShape& shape, const IShape* other = nullptr) const = 0;
  virtual bool isShapeContactCreated(const IShape& shape, const IShape* other = nullptr) const = 0;
  virtual bool isBodyContactDestroyed(const IBody& body, const IBody* other = nullptr) const = 0;
  virtual bool isBodyContactCreated(const IBody& body, const IBody* other = nullptr) const = 0;
  virtual IShape* get_shapeList() const = 0;
  virtual IJoint* get_jointList() const = 0;
  virtual IBody* get_bodyList() const = 0;
  virtual bool bodiesTouching(const IBody& body, const IBody* other = nullptr) const = 0;
  virtual void addJoint(IJoint& joint) = 0;
  virtual void addBody(IBody& body) = 0;

 private:
  IWorld() = default;
  friend class World;
};

}  // namespace gacha_physics::dynamics
