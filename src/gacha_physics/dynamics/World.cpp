/*
 * Advances a rigid-body simulation one frame at a time and keeps the lists of what takes part in
 * it. Adding a body links it, places its shapes and hands their boxes to the broad phase. From
 * then on step() turns box overlaps into contacts, contacts into constraints, and solved
 * velocities into positions. The solver's list only borrows joints and contact points through
 * their nextConstraint pointers, so it has to be taken apart before a joint on it may be
 * destroyed. The touch queries are answered by the contact event manager, without any geometry
 * test here.
 */
#include "gacha_physics/dynamics/World.hpp"

#include "gacha_physics/collision/broadphase/bruteforce/BroadPhaseBruteForce.hpp"
#include "gacha_physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"
#include "gacha_physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"
#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "lang/TextError.hpp"
#include "physics/common/IntrusiveList.hpp"

namespace gacha_physics::dynamics {

namespace {

using collision::broadphase::BroadPhase;
using physics::common::linkLast;
using physics::common::unlinkFrom;

// Unknown breaks out of the switch and ends in the throw, as does a value outside the enumeration,
// so a null broad phase is never returned.
std::unique_ptr<BroadPhase> makeBroadPhase(collision::broadphase::BroadPhaseType type, ContactManager& manager) {
  using collision::broadphase::BroadPhaseType;
  switch (type) {
    case BroadPhaseType::BruteForce:
      return std::make_unique<collision::broadphase::bruteforce::BroadPhaseBruteForce>(manager);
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

// The manager handed to makeBroadPhase is already constructed, because the class declares
// contactManager before broadPhase; swapping the two declarations would pass an unconstructed
// object.
World::World(BroadPhaseType broadPhaseType, double gx, double gy, std::int32_t iterations, const lang::Clock* c)
    : gravityX(gx),
      gravityY(gy),
      numIterations(iterations),
      clock(c),
      broadPhase(makeBroadPhase(broadPhaseType, contactManager)) {
  // step() only prepares bodies on the body list, and this one is never on it, so its mass data
  // and rotation matrix are set up here.
  dummyStaticBody.updateMass();
  dummyStaticBody.updateRotationMatrix();
}

World::~World() {
  // Goes first, since it writes through pointers into joints and contact points. The steps after
  // it clear the marks that the add methods test, so the caller may register the same objects in
  // another world.
  takeApartConstraintList();
  physics::common::letGoAll<&Shape::prevInWorld, &Shape::nextInWorld>(_shapeList,
                                                                      [](Shape& s) { s.added = false; });
  physics::common::letGoAll<&Body::prev, &Body::next>(_bodyList, [](Body& b) { b.world = nullptr; });
  physics::common::letGoAll<&Joint::prev, &Joint::next>(_jointList, [](Joint& j) { j.world = nullptr; });
  // Then the broad phase lets the boxes go and the contact manager takes
  // its links out of the shapes.
}

std::int32_t World::now() const { return clock == nullptr ? 0 : lang::toInt(clock->sinceStartMs()); }

void World::step() {
  const std::int32_t start = now();
  std::int32_t mark = start;
  // Milliseconds since the last reading, which this one replaces.
  auto lap = [&]() {
    const std::int32_t t = now();
    const std::int32_t elapsed = t - mark;
    // Moving the mark makes laps adjoin: with the start at 100 and readings of 103 and 110, they
    // are 3 and 7.
    mark = t;
    return elapsed;
  };

  // 1. Broad phase: overlapping pairs that have no contact become contacts.
  broadPhase->detectNewPairs();
  // The first use of a timer in a step assigns and later ones add, so no time carries over from
  // the step before.
  broadPhaseTime = lap();

  // 2. Narrow phase: stale contacts go, the others are detected again.
  for (Body* b = _bodyList; b != nullptr; b = b->next) b->hitByFlipper = false;
  contactManager.updateContacts(*broadPhase, narrowPhase);
  narrowPhaseTime = lap();

  // 3. Gravity, in full whatever the body's step ratio.
  for (Body* b = _bodyList; b != nullptr; b = b->next) {
    // Gravity enters the velocities before the constraints are solved, so a contact that holds a
    // body up can cancel it within the same step.
    if (b->type == BodyType::Dynamic && !b->disableGravity) {
      b->linearVelocityX += gravityX;
      b->linearVelocityY += gravityY;
    }
  }
  integratingPositionTime = lap();

  // 4. Constraints.
  solveConstraints();
  solvingConstraintsTime = lap();

  // 5. The bodies without continuous collision move.
  for (Body* b = _bodyList; b != nullptr; b = b->next) {
    if (!b->useCCD) integrateBody(*b);
  }
  narrowPhaseTime += lap();

  // 6. Every body's shapes are swept over one step of its velocities.
  for (Body* b = _bodyList; b != nullptr; b = b->next) b->syncShapesCCD();
  integratingPositionTime += lap();

  // 7. Broad phase over the swept boxes.
  broadPhase->detectNewPairs();
  broadPhaseTime += lap();

  // 8. Continuous collision may lower the step ratios.
  contactManager.CCD(narrowPhase);
  narrowPhaseTime += lap();

  // 9. The bodies with continuous collision move.
  for (Body* b = _bodyList; b != nullptr; b = b->next) {
    // These bodies wait until now because integrateBody passes on maxStepRatio, which step 8 may
    // just have lowered.
    if (b->useCCD) integrateBody(*b);
  }
  narrowPhaseTime += lap();

  totalTime = now() - start;
}

// Rebuilds the solver's list and runs it. Each push goes to the front, so constraints are solved
// in the reverse order of the pushes: a joint J and a contact with points P1 and P2 are solved as
// P2, P1, J. Each solve works on velocities the previous one left, so another push order gives
// another result.
void World::solveConstraints() {
  takeApartConstraintList();
  for (Body* b = _bodyList; b != nullptr; b = b->next) b->updateRotationMatrix();
  for (Joint* j = _jointList; j != nullptr; j = j->next) pushConstraint(*j);
  for (ContactManager::Contact* c = contactManager.contacts; c != nullptr; c = c->next) {
    // A contact may exist with no points, when boxes overlap but the shapes do not touch; it adds
    // nothing to the list.
    if (c->numContactPoints > 0) {
      pushConstraint(c->contactPoint1);
      if (c->numContactPoints == 2) pushConstraint(c->contactPoint2);
    }
  }
  // All constraints are prepared before the first is solved, since preSolve can itself change body
  // velocities through the impulses kept from earlier.
  for (Constraint* c = constraintList; c != nullptr; c = c->nextConstraint) c->preSolve();
  // Solving one constraint disturbs its neighbours, hence the repeated passes. With a count of 0
  // no solve runs, but preSolve and postSolve still do.
  for (std::int32_t i = 0; i < numIterations; ++i) {
    for (Constraint* c = constraintList; c != nullptr; c = c->nextConstraint) c->solve();
  }
  for (Constraint* c = constraintList; c != nullptr; c = c->nextConstraint) c->postSolve();
  // Follows postSolve because the flipper re-aiming overwrites a ball's solved velocity; done
  // earlier, the solver would alter it again.
  contactManager.afterStep();
}

// Clears every nextConstraint, not just the head, so no joint or point keeps a pointer to a
// neighbour that is destroyed later. An empty list is fine.
void World::takeApartConstraintList() noexcept {
  for (Constraint* c = constraintList; c != nullptr;) {
    Constraint* const following = c->nextConstraint;
    c->nextConstraint = nullptr;
    c = following;
  }
  constraintList = nullptr;
}

// The constraint must not be on the list yet: pushing the head a second time would link it to
// itself and the solver loops would not end.
void World::pushConstraint(Constraint& constraint) noexcept {
  constraint.nextConstraint = constraintList;
  constraintList = &constraint;
}

void World::integrateBody(Body& body) {
  // Only a dynamic body's move is shortened; the other types take the full step whatever ratio is
  // stored.
  body.integrate(body.type == BodyType::Dynamic ? body.maxStepRatio : 1);
  body.syncShapes();
  // A lowered ratio holds for one move; without the reset the body would fall short in the next
  // step too.
  body.maxStepRatio = 1;
}

// Body is the only implementation of IBody, Joint of IJoint, Shape of
// IShape.
void World::addBody(IBody& body) { _addBody(static_cast<Body&>(body)); }
void World::removeBody(IBody& body) { _removeBody(static_cast<Body&>(body)); }
void World::addJoint(IJoint& joint) { _addJoint(static_cast<Joint&>(joint)); }
void World::removeJoint(IJoint& joint) { _removeJoint(static_cast<Joint&>(joint)); }

void World::_addBody(Body& body) {
  if (body.world != nullptr) throw lang::TextError("剛体は二重に追加できません");
  if (physics::common::holdsRegisteredShape(body)) throw lang::TextError("Internal Error");
  linkLast<&Body::prev, &Body::next>(_bodyList, lastBody, body);
  // Places the shapes first, so that the broad phase receives boxes at the body's present
  // position.
  body.syncShapes();
  Shape* s = body._shapeList;
  try {
    for (; s != nullptr; s = s->nextInBody) addShape(*s);
  } catch (...) {
    // A box the broad phase refused: the body leaves as it came.
    for (Shape* t = body._shapeList; t != s; t = t->nextInBody) removeShape(*t);
    unlinkFrom<&Body::prev, &Body::next>(_bodyList, lastBody, body);
    throw;
  }
  // Set only after every shape is registered, so a failed attempt leaves the body free to be added
  // again.
  body.world = this;
  ++numBodies;
}

// The body must be in this world, because the unlinking works on this world's list ends.
void World::_removeBody(Body& body) {
  if (body.world == nullptr) throw lang::TextError("追加されていない剛体は削除できません");
  for (Shape* s = body._shapeList; s != nullptr; s = s->nextInBody) removeShape(*s);
  unlinkFrom<&Body::prev, &Body::next>(_bodyList, lastBody, body);
  body.world = nullptr;
  --numBodies;
}

// Appends at the tail. The joint takes part from the next solveConstraints on, where the newest
// joint is solved before the older ones.
void World::_addJoint(Joint& joint) {
  if (joint.world != nullptr) throw lang::TextError("ジョイントは二重に追加できません");
  linkLast<&Joint::prev, &Joint::next>(_jointList, lastJoint, joint);
  joint.world = this;
  ++numJoints;
}

void World::_removeJoint(Joint& joint) {
  if (joint.world == nullptr) throw lang::TextError("追加されていないジョイントは削除できません");
  // The standing constraint list may still link the joint, which its owner
  // may destroy now.
  takeApartConstraintList();
  unlinkFrom<&Joint::prev, &Joint::next>(_jointList, lastJoint, joint);
  joint.world = nullptr;
  --numJoints;
}

void World::addShape(Shape& shape) {
  if (shape.added) throw lang::TextError("Internal Error");
  // Checked first, so that a refused box leaves the shape unregistered.
  broadPhase->addAABB(shape.aabb);
  linkLast<&Shape::prevInWorld, &Shape::nextInWorld>(_shapeList, lastShape, shape);
  shape.added = true;
  ++numShapes;
}

void World::removeShape(Shape& shape) {
  if (!shape.added) throw lang::TextError("Internal Error");
  // Comes before the box and the list links are dropped, so the contact manager still finds the
  // shape registered. The shape needs its parent here, since Contact::endTouch reads it.
  contactManager.onShapeRemoved(shape);
  broadPhase->removeAABB(shape.aabb);
  unlinkFrom<&Shape::prevInWorld, &Shape::nextInWorld>(_shapeList, lastShape, shape);
  shape.added = false;
  --numShapes;
}

// A null second argument stays null through the cast and reaches the event manager as such; the
// five queries below work the same way.
bool World::shapesTouching(const IShape& a, const IShape* b) const {
  return contactManager.contactEventManager.shapesTouching(static_cast<const Shape&>(a),
                                                           static_cast<const Shape*>(b));
}
bool World::bodiesTouching(const IBody& a, const IBody* b) const {
  return contactManager.contactEventManager.bodiesTouching(static_cast<const Body&>(a), static_cast<const Body*>(b));
}
bool World::isShapeContactCreated(const IShape& a, const IShape* b) const {
  return contactManager.contactEventManager.isShapeContactCreated(static_cast<const Shape&>(a),
                                                                  static_cast<const Shape*>(b));
}
bool World::isShapeContactDestroyed(const IShape& a, const IShape* b) const {
  return contactManager.contactEventManager.isShapeContactDestroyed(static_cast<const Shape&>(a),
                                                                    static_cast<const Shape*>(b));
}
bool World::isBodyContactCreated(const IBody& a, const IBody* b) const {
  return contactManager.contactEventManager.isBodyContactCreated(static_cast<const Body&>(a),
                                                                 static_cast<const Body*>(b));
}
bool World::isBodyContactDestroyed(const IBody& a, const IBody* b) const {
  return contactManager.contactEventManager.isBodyContactDestroyed(static_cast<const Body&>(a),
                                                                   static_cast<const Body*>(b));
}

}  // namespace gacha_physics::dynamics
