#pragma once
// What the world and the flippers' prediction world share: the body and
// shape lists (intrusive, in order of addition), the contact manager, the
// narrow phase, the broad phase, the step's constraint list, and the phases
// of a step that both run. Each of them composes its own step from these
// phases in its own order.
//
// Bodies and shapes stay their owner's: a world only links them. Remove a
// body from its world before destroying it (or destroy the world first,
// which lets every body, shape and box go).
#include <cstdint>
#include <memory>

#include "physics/collision/broadphase/BroadPhase.hpp"
#include "physics/collision/broadphase/BroadPhaseType.hpp"
#include "physics/collision/narrowphase/NarrowPhase.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/dynamics/ContactManager.hpp"
#include "physics/dynamics/constraint/Constraint.hpp"

namespace physics::dynamics {

class WorldBase {
 public:
  using Shape = collision::shape::Shape;
  using BroadPhaseType = collision::broadphase::BroadPhaseType;
  using Constraint = constraint::Constraint;

  virtual ~WorldBase();
  WorldBase(const WorldBase&) = delete;
  WorldBase& operator=(const WorldBase&) = delete;

  // The contact questions, answered by this world's own event manager.
  const util::ContactEventManager& contactEvents() const noexcept { return contactManager.contactEventManager; }

  double gravityX;
  double gravityY;
  std::int32_t numIterations;
  ContactManager contactManager;
  collision::narrowphase::NarrowPhase narrowPhase;
  std::unique_ptr<collision::broadphase::BroadPhase> broadPhase;
  Body* _bodyList = nullptr;
  Body* lastBody = nullptr;
  std::int32_t numBodies = 0;
  Shape* _shapeList = nullptr;
  Shape* lastShape = nullptr;
  std::int32_t numShapes = 0;
  // The constraint list of the latest step, threaded through nextConstraint;
  // it stands until the next step takes it apart.
  Constraint* constraintList = nullptr;

 protected:
  // Builds the contact manager, the narrow phase and the broad phase of the
  // given type; an invalid type throws
  // "無効な広域衝突検出タイプが指定されました。".
  WorldBase(BroadPhaseType broadPhaseType, double gravityX, double gravityY, std::int32_t numIterations);

  // Appends the body to the tail of the body list.
  void linkBody(Body& body) noexcept;
  void unlinkBody(Body& body) noexcept;
  // Registers a shape: tail of the shape list, `added`, its box in the
  // broad phase. Throws "Internal Error" when it is already added.
  void registerShape(Shape& shape);
  // Ends the shape's contacts, takes its box out of the broad phase and
  // unlinks it. Throws "Internal Error" when it is not added.
  void unregisterShape(Shape& shape);

  // Phases of a step, each a walk in list order.
  void clearFlipperHits() noexcept;
  void updateContacts();
  void applyGravity() noexcept;
  // Gravity on one body (a dynamic one that takes it).
  void applyGravity(Body& body) const noexcept {
    if (body.type == BodyType::Dynamic && !body.disableGravity) {
      body.linearVelocityX = body.linearVelocityX + gravityX;
      body.linearVelocityY = body.linearVelocityY + gravityY;
    }
  }
  void takeApartConstraintList() noexcept;
  void updateRotationMatrices() noexcept;
  void pushConstraint(Constraint& constraint) noexcept;
  // The points of every touching contact, in contact order (a contact's
  // second point after its first), each pushed onto the front.
  void pushContactPoints() noexcept;
  void preSolveAll();
  void solveVelocityAll();
  // The constraints whose higherPositionCorrectionPriority equals the flag.
  void solveVelocityGroup(bool priority);
  void solvePseudoVelocityGroup(bool priority);
  void postSolveAll();
  // Moves the body by its velocity times its step ratio (Dynamic) or 1,
  // places its shapes and resets the ratio to 1.
  static void integrateBody(Body& body);
  void syncShapesCCDAll();

  static const Body* asBody(const IBody* b) noexcept { return static_cast<const Body*>(b); }
  static const Shape* asShape(const collision::shape::IShape* s) noexcept { return static_cast<const Shape*>(s); }
};

}  // namespace physics::dynamics
