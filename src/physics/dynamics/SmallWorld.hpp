#pragma once
// The prediction world: a reduced world in which the flippers look ahead.
// Copies of the real world's bodies are put in it, stepped and thrown away
// at the next `clear`. It always uses the brute-force broad phase, has no
// joints, and never marks its bodies as members (their `world` stays
// unset; only the shapes' `added` tells that they are registered), so a
// body that gains or loses a shape while in it does not reach it.
//
// Its step differs from the world's: all three solver passes run the
// velocity solve (no position correction), and every body is integrated
// once, after the continuous pass when there is one.
//
// Bodies given with `addBody` stay their owner's. Copies handed over with
// `adopt` belong to the prediction world until the next `clear` (or its
// destruction), so a prediction can leave them in place after it returns.
#include <cstdint>
#include <memory>
#include <vector>

#include "physics/dynamics/WorldBase.hpp"

namespace physics::dynamics {

class SmallWorld final : public WorldBase {
 public:
  explicit SmallWorld(double gravityX = 0, double gravityY = 0.1, std::int32_t numIterations = 10);
  ~SmallWorld() override;

  // Throws "Internal Error", before any change, when a shape of the body
  // is already registered.
  void addBody(IBody& body);
  // Throws "Internal Error", before any change, for a body that is not in
  // this prediction world.
  void removeBody(IBody& body);
  // Adds the copy and keeps it until the next clear.
  Body& adopt(std::unique_ptr<Body> copy);
  // Removes every body in list order, then frees the adopted copies.
  void clear();
  void step(bool skipCCD = false);

  bool bodiesTouching(const IBody& a, const IBody* b = nullptr) const;
  bool bodiesColliding(const IBody& a, const IBody* b = nullptr) const;
  bool shapesTouching(const collision::shape::IShape& a, const collision::shape::IShape* b = nullptr) const;
  bool shapesColliding(const collision::shape::IShape& a, const collision::shape::IShape* b = nullptr) const;
  bool isBodyContactCreated(const IBody& a, const IBody* b = nullptr) const;
  bool isBodyContactDestroyed(const IBody& a, const IBody* b = nullptr) const;
  bool isShapeContactCreated(const collision::shape::IShape& a, const collision::shape::IShape* b = nullptr) const;
  bool isShapeContactDestroyed(const collision::shape::IShape& a, const collision::shape::IShape* b = nullptr) const;

  IBody* get_bodyList() const { return _bodyList; }
  collision::shape::IShape* get_shapeList() const { return _shapeList; }

 private:
  void unlink(Body& body);

  std::vector<std::unique_ptr<Body>> adopted_;
};

}  // namespace physics::dynamics
