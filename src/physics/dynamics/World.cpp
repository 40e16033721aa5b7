#include "physics/dynamics/World.hpp"

#include "lang/TextError.hpp"
#include "physics/common/IntrusiveList.hpp"

namespace physics::dynamics {

World::World(BroadPhaseType broadPhaseType, double gx, double gy, std::int32_t iterations)
    : WorldBase(broadPhaseType, gx, gy, iterations) {
  dummyStaticBody.updateMass();
  dummyStaticBody.updateRotationMatrix();
}

World::~World() {
  takeApartConstraintList();
  common::letGoAll<&Joint::prev, &Joint::next>(_jointList, [](Joint& j) { j.world = nullptr; });
}

void World::step() {
  broadPhase->detectNewPairs();
  clearFlipperHits();
  updateContacts();
  takeApartConstraintList();
  // Gravity and the rotation matrices in one walk: each reads only its own
  // body, and neither what the other writes.
  for (Body* b = _bodyList; b != nullptr; b = b->next) {
    applyGravity(*b);
    b->updateRotationMatrix();
  }
  for (Joint* j = _jointList; j != nullptr; j = j->next) pushConstraint(*j);
  pushContactPoints();
  preSolveAll();
  for (std::int32_t i = 0; i < numIterations; ++i) solveVelocityAll();
  for (std::int32_t i = 0; i < numIterations; ++i) solvePseudoVelocityGroup(false);
  for (std::int32_t i = 0; i < numIterations; ++i) solvePseudoVelocityGroup(true);
  postSolveAll();
  contactManager.afterStep();
  // The integration of the bodies without continuous collision and every
  // body's sweep in one walk: each reads and writes only its own body and
  // shapes, so neither order of the two across bodies changes a bit (the
  // broad phase keeps each box's keys apart and sorts from the lowest slot
  // any of them moved, in whatever order they moved).
  for (Body* b = _bodyList; b != nullptr; b = b->next) {
    if (!b->useCCD) integrateBody(*b);
    b->syncShapesCCD();
  }
  // No body changed its kind since the step's first detection.
  broadPhase->detectNewPairsKindsKept();
  contactManager.CCD(narrowPhase);
  for (Body* b = _bodyList; b != nullptr; b = b->next) {
    if (b->useCCD) integrateBody(*b);
  }
}

// Body is the only implementation of IBody, Joint of IJoint.
void World::addBody(IBody& body) { _addBody(static_cast<Body&>(body)); }
void World::removeBody(IBody& body) { _removeBody(static_cast<Body&>(body)); }
void World::addJoint(IJoint& joint) { _addJoint(static_cast<Joint&>(joint)); }
void World::removeJoint(IJoint& joint) { _removeJoint(static_cast<Joint&>(joint)); }

void World::_addBody(Body& body) {
  if (body.world != nullptr) throw lang::TextError("剛体は二重に追加できません");
  if (common::holdsRegisteredShape(body)) throw lang::TextError("Internal Error");
  linkBody(body);
  body.syncShapes();
  for (Shape* s = body._shapeList; s != nullptr; s = s->nextInBody) addShape(*s);
  body.world = this;
}

void World::_removeBody(Body& body) {
  if (body.world == nullptr) throw lang::TextError("追加されていない剛体は削除できません");
  for (Shape* s = body._shapeList; s != nullptr; s = s->nextInBody) removeShape(*s);
  unlinkBody(body);
  body.world = nullptr;
}

void World::_addJoint(Joint& joint) {
  if (joint.world != nullptr) throw lang::TextError("ジョイントは二重に追加できません");
  common::linkLast<&Joint::prev, &Joint::next>(_jointList, lastJoint, joint);
  joint.world = this;
  ++numJoints;
}

void World::_removeJoint(Joint& joint) {
  if (joint.world == nullptr) throw lang::TextError("追加されていないジョイントは削除できません");
  // The standing constraint list may still link the joint; the next step
  // would take it apart anyway, and the caller may destroy the joint now.
  takeApartConstraintList();
  common::unlinkFrom<&Joint::prev, &Joint::next>(_jointList, lastJoint, joint);
  joint.world = nullptr;
  --numJoints;
}

void World::addShape(Shape& shape) { registerShape(shape); }
void World::removeShape(Shape& shape) { unregisterShape(shape); }

bool World::bodiesTouching(const IBody& a, const IBody* b) const {
  return contactEvents().bodiesTouching(*asBody(&a), asBody(b));
}
bool World::bodiesColliding(const IBody& a, const IBody* b) const {
  return contactEvents().bodiesColliding(*asBody(&a), asBody(b));
}
bool World::shapesTouching(const IShape& a, const IShape* b) const {
  return contactEvents().shapesTouching(*asShape(&a), asShape(b));
}
bool World::shapesColliding(const IShape& a, const IShape* b) const {
  return contactEvents().shapesColliding(*asShape(&a), asShape(b));
}
bool World::isBodyContactCreated(const IBody& a, const IBody* b) const {
  return contactEvents().isBodyContactCreated(*asBody(&a), asBody(b));
}
bool World::isBodyContactDestroyed(const IBody& a, const IBody* b) const {
  return contactEvents().isBodyContactDestroyed(*asBody(&a), asBody(b));
}
bool World::isShapeContactCreated(const IShape& a, const IShape* b) const {
  return contactEvents().isShapeContactCreated(*asShape(&a), asShape(b));
}
bool World::isShapeContactDestroyed(const IShape& a, const IShape* b) const {
  return contactEvents().isShapeContactDestroyed(*asShape(&a), asShape(b));
}

}  // namespace physics::dynamics
