#pragma once
// The reduced world in which flipper hit prediction runs: bodies, shapes,
// contacts and contact events as in the world, with the brute-force broad
// phase, no joints, no timers and no record of a body's world. Its step is
// the world's with every body integrated in one pass after the optional
// continuous-collision pass; it can be emptied in one call. Each world owns
// one, built with it; a prediction clears it, fills it with copies (which
// it keeps, through `keep`, until the next clear) and steps it.
#include <cstdint>
#include <memory>
#include <vector>

#include "gacha_physics/collision/broadphase/bruteforce/BroadPhaseBruteForce.hpp"
#include "gacha_physics/collision/narrowphase/NarrowPhase.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/dynamics/ContactManager.hpp"

namespace gacha_physics::dynamics {

class SmallWorld {
 public:
  using Shape = collision::shape::Shape;
  using IShape = collision::shape::IShape;
  using Constraint = constraint::Constraint;

  explicit SmallWorld(double gravityX = 0, double gravityY = 0.1, std::int32_t numIterations = 10);
  ~SmallWorld();
  SmallWorld(const SmallWorld&) = delete;
  SmallWorld& operator=(const SmallWorld&) = delete;

  // Fails with "Internal Error" for a shape registered already; the body is
  // linked before its shapes are looked at, and the shapes before the
  // refused one stay registered.
  void addBody(IBody& body);
  // Fails with "Internal Error" for a shape that is not registered; the
  // shapes before it are removed by then.
  void removeBody(IBody& body);
  // Removes every body in list order, then lets the kept copies go.
  void clear();
  // Keeps a body made for this world (a prediction's copy) until clear.
  Body& keep(std::unique_ptr<Body> body);
  // With `withoutCCD` the continuous-collision pass is left out.
  void step(bool withoutCCD = false);

  bool shapesTouching(const IShape& shape, const IShape* other = nullptr) const;
  bool bodiesTouching(const IBody& body, const IBody* other = nullptr) const;
  bool isShapeContactCreated(const IShape& shape, const IShape* other = nullptr) const;
  bool isShapeContactDestroyed(const IShape& shape, const IShape* other = nullptr) const;
  bool isBodyContactCreated(const IBody& body, const IBody* other = nullptr) const;
  bool isBodyContactDestroyed(const IBody& body, const IBody* other = nullptr) const;

  IBody* get_bodyList() const { return _bodyList; }
  IShape* get_shapeList() const { return _shapeList; }

  double gravityX;
  double gravityY;
  std::int32_t numIterations;
  ContactManager contactManager;
  collision::narrowphase::NarrowPhase narrowPhase;
  collision::broadphase::bruteforce::BroadPhaseBruteForce broadPhase{contactManager};
  Body* _bodyList = nullptr;
  Body* lastBody = nullptr;
  Shape* _shapeList = nullptr;
  Shape* lastShape = nullptr;
  std::int32_t numBodies = 0;
  std::int32_t numShapes = 0;
  Constraint* constraintList = nullptr;

 private:
  void takeApartConstraintList() noexcept;
  void pushConstraint(Constraint& constraint) noexcept;

  std::vector<std::unique_ptr<Body>> kept_;
};

}  // namespace gacha_physics::dynamics
