/*
 * Steps a small set of bodies from finding pairs to moving them. `addBody` and `removeBody` keep
 * four things in agreement: the body list, the shape list, the broad phase's boxes and the
 * contacts. In a step, pairs become contacts, contacts with points become the constraint list,
 * solving that list changes the velocities, and only then do the bodies move. The constraint list
 * points into the contacts and stays standing after a step, until the next step or `clear` takes
 * it apart. The questions about touches are passed on to the contact manager's event record.
 */
#include "gacha_physics/dynamics/SmallWorld.hpp"

#include "lang/TextError.hpp"
#include "physics/common/IntrusiveList.hpp"

namespace gacha_physics::dynamics {

using collision::shape::IShape;

using physics::common::linkLast;
using physics::common::unlinkFrom;

SmallWorld::SmallWorld(double gx, double gy, std::int32_t iterations)
    : gravityX(gx), gravityY(gy), numIterations(iterations) {}

// Every body leaves first (its contacts and boxes with it), so that the
// kept copies can go before the contact manager and the broad phase.
SmallWorld::~SmallWorld() { clear(); }

void SmallWorld::addBody(IBody& ib) {
  auto& body = static_cast<Body&>(ib);
  linkLast<&Body::prev, &Body::next>(_bodyList, lastBody, body);
  // Places the shapes from the body's present pose before their boxes go to the broad phase.
  body.syncShapes();
  for (Shape* s = body._shapeList; s != nullptr; s = s->nextInBody) {
    // `added` marks a registered shape; linking it a second time would break the shape list.
    if (s->added) throw lang::TextError("Internal Error");
    linkLast<&Shape::prevInWorld, &Shape::nextInWorld>(_shapeList, lastShape, *s);
    s->added = true;
    broadPhase.addAABB(s->aabb);
    ++numShapes;
  }
  ++numBodies;
}

void SmallWorld::removeBody(IBody& ib) {
  auto& body = static_cast<Body&>(ib);
  // Only the world's links change here, so `nextInBody` can still be read after the unlinking, and
  // the body keeps its shapes.
  for (Shape* s = body._shapeList; s != nullptr; s = s->nextInBody) {
    if (!s->added) throw lang::TextError("Internal Error");
    contactManager.onShapeRemoved(*s);
    broadPhase.removeAABB(s->aabb);
    unlinkFrom<&Shape::prevInWorld, &Shape::nextInWorld>(_shapeList, lastShape, *s);
    s->added = false;
    --numShapes;
  }
  unlinkFrom<&Body::prev, &Body::next>(_bodyList, lastBody, body);
  --numBodies;
}

void SmallWorld::clear() {
  // The solved points may belong to contacts of the bodies going now.
  takeApartConstraintList();
  for (Body* b = _bodyList; b != nullptr;) {
    // Read before `removeBody` unlinks the body.
    Body* const following = b->next;
    removeBody(*b);
    b = following;
  }
  // Frees the kept bodies only after no list refers to them; bodies that were not kept are merely
  // unlinked and stay with their owner.
  kept_.clear();
}

// Only takes ownership; the body still has to be passed to `addBody`. The reference stays valid
// while `kept_` grows, since the vector moves pointers and not bodies.
Body& SmallWorld::keep(std::unique_ptr<Body> body) { return *kept_.emplace_back(std::move(body)); }

void SmallWorld::step(bool withoutCCD) {
  // 1. Broad phase.
  broadPhase.detectNewPairs();
  // 2. Narrow phase: the flipper-hit flags cleared, then the contact update.
  for (Body* b = _bodyList; b != nullptr; b = b->next) b->hitByFlipper = false;
  contactManager.updateContacts(broadPhase, narrowPhase);
  // 3. Gravity.
  for (Body* b = _bodyList; b != nullptr; b = b->next) {
    // Added before the constraints are solved, so contacts can counter it within the same step.
    if (b->type == BodyType::Dynamic && !b->disableGravity) {
      b->linearVelocityX += gravityX;
      b->linearVelocityY += gravityY;
    }
  }
  // 4. Constraints: the points of the last contact first.
  takeApartConstraintList();
  // The last step's `integrate` may have turned the bodies, so the matrices are refreshed before
  // `preSolve`.
  for (Body* b = _bodyList; b != nullptr; b = b->next) b->updateRotationMatrix();
  // Each push goes to the head, which reverses the order: contact A with two points followed by B
  // with one gives B1, A2, A1.
  for (ContactManager::Contact* c = contactManager.contacts; c != nullptr; c = c->next) {
    if (c->numContactPoints > 0) {
      pushConstraint(c->contactPoint1);
      if (c->numContactPoints == 2) pushConstraint(c->contactPoint2);
    }
  }
  // Every constraint is prepared before the first is solved. The sweeps then go through the list
  // in the same order `numIterations` times; with zero iterations only `preSolve` and `postSolve`
  // run.
  for (Constraint* c = constraintList; c != nullptr; c = c->nextConstraint) c->preSolve();
  for (std::int32_t i = 0; i < numIterations; ++i) {
    for (Constraint* c = constraintList; c != nullptr; c = c->nextConstraint) c->solve();
  }
  for (Constraint* c = constraintList; c != nullptr; c = c->nextConstraint) c->postSolve();
  contactManager.afterStep();
  // 5. Continuous collision may lower the step ratios.
  if (!withoutCCD) {
    // All bodies are swept before pairs are sought again. Contacts made by this second search have
    // missed `updateContacts`, and their `newContact` flag is still set when `CCD` looks at them.
    for (Body* b = _bodyList; b != nullptr; b = b->next) b->syncShapesCCD();
    broadPhase.detectNewPairs();
    contactManager.CCD(narrowPhase);
  }
  // 6. Every body moves, in one pass.
  for (Body* b = _bodyList; b != nullptr; b = b->next) {
    // Only dynamic bodies are held back by a lowered ratio; with 0.25, a velocity of 8 moves an
    // undamped body by 2. Kinematic bodies take their full step.
    b->integrate(b->type == BodyType::Dynamic ? b->maxStepRatio : 1);
    // Also ends the swept state of the shapes, so the next step's first pair search starts from
    // plain poses.
    b->syncShapes();
    // A lowered ratio holds for one step only.
    b->maxStepRatio = 1;
  }
}

// Clears each point's link as well as the head, so no point keeps a stale successor. The list can
// still be walked after contacts were dropped, because their records are pooled and not freed.
void SmallWorld::takeApartConstraintList() noexcept {
  for (Constraint* c = constraintList; c != nullptr;) {
    Constraint* const following = c->nextConstraint;
    c->nextConstraint = nullptr;
    c = following;
  }
  constraintList = nullptr;
}

void SmallWorld::pushConstraint(Constraint& constraint) noexcept {
  constraint.nextConstraint = constraintList;
  constraintList = &constraint;
}

// A null second argument stays null through the cast, so "any partner" reaches the event manager
// unchanged; the same holds for the five questions below.
bool SmallWorld::shapesTouching(const IShape& a, const IShape* b) const {
  return contactManager.contactEventManager.shapesTouching(static_cast<const Shape&>(a),
                                                           static_cast<const Shape*>(b));
}
bool SmallWorld::bodiesTouching(const IBody& a, const IBody* b) const {
  return contactManager.contactEventManager.bodiesTouching(static_cast<const Body&>(a), static_cast<const Body*>(b));
}
bool SmallWorld::isShapeContactCreated(const IShape& a, const IShape* b) const {
  return contactManager.contactEventManager.isShapeContactCreated(static_cast<const Shape&>(a),
                                                                  static_cast<const Shape*>(b));
}
bool SmallWorld::isShapeContactDestroyed(const IShape& a, const IShape* b) const {
  return contactManager.contactEventManager.isShapeContactDestroyed(static_cast<const Shape&>(a),
                                                                    static_cast<const Shape*>(b));
}
bool SmallWorld::isBodyContactCreated(const IBody& a, const IBody* b) const {
  return contactManager.contactEventManager.isBodyContactCreated(static_cast<const Body&>(a),
                                                                 static_cast<const Body*>(b));
}
bool SmallWorld::isBodyContactDestroyed(const IBody& a, const IBody* b) const {
  return contactManager.contactEventManager.isBodyContactDestroyed(static_cast<const Body&>(a),
                                                                   static_cast<const Body*>(b));
}

}  // namespace gacha_physics::dynamics
