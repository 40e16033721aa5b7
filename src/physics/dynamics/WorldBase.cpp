/*
 * Links bodies and shapes into a world's lists and runs the single phases of a simulation step
 * over them. A registered shape gives its box to the broad phase, which updateContacts hands to
 * the contact manager together with the narrow phase. The points of touching contacts then go into
 * one singly linked constraint list, which the solver phases walk. preSolveAll has to come before
 * the solving phases, because it computes the values they read, and postSolveAll after them.
 */
#include "physics/dynamics/WorldBase.hpp"

#include "lang/TextError.hpp"
#include "physics/collision/broadphase/BroadPhaseBruteForce.hpp"
#include "physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"
#include "physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"
#include "physics/common/IntrusiveList.hpp"

namespace physics::dynamics {

namespace {

using collision::broadphase::BroadPhase;

// Unknown leaves the switch and reaches the throw, as does a value outside the enum, so a caller
// never receives a null broad phase.
std::unique_ptr<BroadPhase> makeBroadPhase(collision::broadphase::BroadPhaseType type, ContactManager& manager) {
  using collision::broadphase::BroadPhaseType;
  switch (type) {
    case BroadPhaseType::BruteForce:
      return std::make_unique<collision::broadphase::BroadPhaseBruteForce>(manager);
    case BroadPhaseType::SelectiveSweep:
      return std::make_unique<collision::broadphase::selectivesweep::BroadPhaseSelectiveSweep>(manager);
    case BroadPhaseType::DynamicTree:
      return std::make_unique<collision::broadphase::dynamictree::BroadPhaseDynamicTree>(manager);
    case BroadPhaseType::Unknown:
      break;
  }
  throw lang::TextError("無効な広域衝突検出タイプが指定されました。");
}

}  // namespace

// The broad phase is built with a reference to contactManager. That member is declared earlier in
// the class, so it is constructed before the broad phase and destroyed after it; keep that order.
WorldBase::WorldBase(BroadPhaseType broadPhaseType, double gx, double gy, std::int32_t iterations)
    : gravityX(gx),
      gravityY(gy),
      numIterations(iterations),
      broadPhase(makeBroadPhase(broadPhaseType, contactManager)) {}

WorldBase::~WorldBase() {
  takeApartConstraintList();
  // Clearing `added` lets a shape that outlives this world be registered again; registerShape
  // would otherwise throw.
  common::letGoAll<&Shape::prevInWorld, &Shape::nextInWorld>(_shapeList, [](Shape& s) { s.added = false; });
  common::letGoAll<&Body::prev, &Body::next>(_bodyList, [](Body& b) { b.world = nullptr; });
  // Then the broad phase lets the boxes go and the contact manager takes
  // its links out of the shapes.
}

void WorldBase::linkBody(Body& body) noexcept {
  common::linkLast<&Body::prev, &Body::next>(_bodyList, lastBody, body);
  ++numBodies;
}

void WorldBase::unlinkBody(Body& body) noexcept {
  common::unlinkFrom<&Body::prev, &Body::next>(_bodyList, lastBody, body);
  --numBodies;
}

void WorldBase::registerShape(Shape& shape) {
  if (shape.added) throw lang::TextError("Internal Error");
  common::linkLast<&Shape::prevInWorld, &Shape::nextInWorld>(_shapeList, lastShape, shape);
  shape.added = true;
  broadPhase->addAABB(shape.aabb);
  ++numShapes;
}

void WorldBase::unregisterShape(Shape& shape) {
  if (!shape.added) throw lang::TextError("Internal Error");
  // Contacts end first, while the shape still has its box and its place in the list.
  contactManager.onShapeRemoved(shape);
  broadPhase->removeAABB(shape.aabb);
  common::unlinkFrom<&Shape::prevInWorld, &Shape::nextInWorld>(_shapeList, lastShape, shape);
  shape.added = false;
  --numShapes;
}

void WorldBase::clearFlipperHits() noexcept {
  for (Body* b = _bodyList; b != nullptr; b = b->next) b->hitByFlipper = false;
}

void WorldBase::updateContacts() { contactManager.updateContacts(*broadPhase, narrowPhase); }

void WorldBase::applyGravity() noexcept {
  for (Body* b = _bodyList; b != nullptr; b = b->next) applyGravity(*b);
}

// Run this before a new step pushes its constraints: pushing one that is still in the list would
// overwrite its link and could close the list into a loop.
void WorldBase::takeApartConstraintList() noexcept {
  for (Constraint* c = constraintList; c != nullptr;) {
    Constraint* const next = c->nextConstraint;
    c->nextConstraint = nullptr;
    c = next;
  }
  constraintList = nullptr;
}

void WorldBase::updateRotationMatrices() noexcept {
  for (Body* b = _bodyList; b != nullptr; b = b->next) b->updateRotationMatrix();
}

void WorldBase::pushConstraint(Constraint& constraint) noexcept {
  // Pushing at the front makes the solver walk in reverse order: pushes A1, A2, B1 are solved as
  // B1, A2, A1.
  constraint.nextConstraint = constraintList;
  constraintList = &constraint;
}

void WorldBase::pushContactPoints() noexcept {
  for (ContactManager::Contact* c = contactManager.contacts; c != nullptr; c = c->next) {
    if (c->numContactPoints > 0) {
      pushConstraint(c->contactPoint1);
      if (c->numContactPoints == 2) pushConstraint(c->contactPoint2);
    }
  }
}

void WorldBase::preSolveAll() {
  for (Constraint* c = constraintList; c != nullptr; c = c->nextConstraint) c->preSolve();
}

void WorldBase::solveVelocityAll() {
  for (Constraint* c = constraintList; c != nullptr; c = c->nextConstraint) c->solveVelocity();
}

// The flag is refreshed in ContactPoint::preSolve, so the groups are valid only after preSolveAll.
void WorldBase::solveVelocityGroup(bool priority) {
  for (Constraint* c = constraintList; c != nullptr; c = c->nextConstraint) {
    if (c->higherPositionCorrectionPriority == priority) c->solveVelocity();
  }
}

void WorldBase::solvePseudoVelocityGroup(bool priority) {
  for (Constraint* c = constraintList; c != nullptr; c = c->nextConstraint) {
    if (c->higherPositionCorrectionPriority == priority) c->solvePseudoVelocity();
  }
}

void WorldBase::postSolveAll() {
  for (Constraint* c = constraintList; c != nullptr; c = c->nextConstraint) c->postSolve();
}

void WorldBase::integrateBody(Body& body) {
  // The ratio shortens the move of a Dynamic body only, and the reset below limits it to this one
  // step.
  body.integrate(body.type == BodyType::Dynamic ? body.maxStepRatio : 1);
  body.syncShapes();
  body.maxStepRatio = 1;
}

void WorldBase::syncShapesCCDAll() {
  for (Body* b = _bodyList; b != nullptr; b = b->next) b->syncShapesCCD();
}

}  // namespace physics::dynamics
