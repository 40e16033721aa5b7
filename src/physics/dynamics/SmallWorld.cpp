#include "physics/dynamics/SmallWorld.hpp"

#include "lang/TextError.hpp"

namespace physics::dynamics {

SmallWorld::SmallWorld(double gx, double gy, std::int32_t iterations)
    : WorldBase(BroadPhaseType::BruteForce, gx, gy, iterations) {}

SmallWorld::~SmallWorld() {
  // The adopted copies go before the contact manager and the broad phase,
  // so their shapes must leave both first.
  clear();
}

// Body is the only implementation of IBody.
void SmallWorld::addBody(IBody& b) {
  Body& body = static_cast<Body&>(b);
  // Refused before anything changes, rather than part-way with the body
  // linked and its earlier shapes registered.
  for (const Shape* s = body._shapeList; s != nullptr; s = s->nextInBody) {
    if (s->added) throw lang::TextError("Internal Error");
  }
  linkBody(body);
  body.syncShapes();
  for (Shape* s = body._shapeList; s != nullptr; s = s->nextInBody) registerShape(*s);
}

void SmallWorld::removeBody(IBody& b) {
  Body& body = static_cast<Body&>(b);
  // Nothing marks membership, and unlinking a stranger would cut the list.
  const Body* in = _bodyList;
  while (in != nullptr && in != &body) in = in->next;
  if (in == nullptr) throw lang::TextError("Internal Error");
  unlink(body);
}

void SmallWorld::unlink(Body& body) {
  for (Shape* s = body._shapeList; s != nullptr; s = s->nextInBody) unregisterShape(*s);
  unlinkBody(body);
}

Body& SmallWorld::adopt(std::unique_ptr<Body> copy) {
  Body& body = *copy;
  adopted_.push_back(std::move(copy));
  addBody(body);
  return body;
}

void SmallWorld::clear() {
  for (Body* b = _bodyList; b != nullptr;) {
    Body* const next = b->next;
    unlink(*b);
    b = next;
  }
  // Kept until every contact of theirs has ended: the end sequence reads
  // both bodies.
  adopted_.clear();
}

void SmallWorld::step(bool skipCCD) {
  broadPhase->detectNewPairs();
  clearFlipperHits();
  updateContacts();
  applyGravity();
  takeApartConstraintList();
  updateRotationMatrices();
  pushContactPoints();
  preSolveAll();
  for (std::int32_t i = 0; i < numIterations; ++i) solveVelocityAll();
  for (std::int32_t i = 0; i < numIterations; ++i) solveVelocityGroup(false);
  for (std::int32_t i = 0; i < numIterations; ++i) solveVelocityGroup(true);
  postSolveAll();
  contactManager.afterStep();
  if (!skipCCD) {
    syncShapesCCDAll();
    // No body changed its kind since the step's first detection.
    broadPhase->detectNewPairsKindsKept();
    contactManager.CCD(narrowPhase);
  }
  for (Body* b = _bodyList; b != nullptr; b = b->next) integrateBody(*b);
}

bool SmallWorld::bodiesTouching(const IBody& a, const IBody* b) const {
  return contactEvents().bodiesTouching(*asBody(&a), asBody(b));
}
bool SmallWorld::bodiesColliding(const IBody& a, const IBody* b) const {
  return contactEvents().bodiesColliding(*asBody(&a), asBody(b));
}
bool SmallWorld::shapesTouching(const collision::shape::IShape& a, const collision::shape::IShape* b) const {
  return contactEvents().shapesTouching(*asShape(&a), asShape(b));
}
bool SmallWorld::shapesColliding(const collision::shape::IShape& a, const collision::shape::IShape* b) const {
  return contactEvents().shapesColliding(*asShape(&a), asShape(b));
}
bool SmallWorld::isBodyContactCreated(const IBody& a, const IBody* b) const {
  return contactEvents().isBodyContactCreated(*asBody(&a), asBody(b));
}
bool SmallWorld::isBodyContactDestroyed(const IBody& a, const IBody* b) const {
  return contactEvents().isBodyContactDestroyed(*asBody(&a), asBody(b));
}
bool SmallWorld::isShapeContactCreated(const collision::shape::IShape& a, const collision::shape::IShape* b) const {
  return contactEvents().isShapeContactCreated(*asShape(&a), asShape(b));
}
bool SmallWorld::isShapeContactDestroyed(const collision::shape::IShape& a, const collision::shape::IShape* b) const {
  return contactEvents().isShapeContactDestroyed(*asShape(&a), asShape(b));
}

}  // namespace physics::dynamics
