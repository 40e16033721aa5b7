#pragma once
// The view of a body that the world's lists and the shapes hand out. Only
// Body implements it.
#include <memory>

namespace gacha_physics::collision::shape {
class IShape;
}

namespace gacha_physics::dynamics {

class Body;

class IBody {
 public:
  virtual ~IBody() = default;
  IBody(const IBody&) = delete;
  IBody& operator=(const IBody&) = delete;

  virtual void updateMass() = 0;
  virtual void syncShapes() = 0;
  virtual void removeShapePeek(collision::shape::IShape& shape) = 0;
  virtual collision::shape::IShape* get_shapeList() const = 0;
  virtual IBody* get_prevBody() const = 0;
  virtual IBody* get_nextBody() const = 0;
  virtual std::unique_ptr<Body> clone() const = 0;
  virtual void addShapePeek(collision::shape::IShape& shape) = 0;

 private:
  IBody() = default;
  friend class Body;
};

}  // namespace gacha_physics::dynamics
