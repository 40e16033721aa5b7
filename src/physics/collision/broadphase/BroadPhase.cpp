#include "physics/collision/broadphase/BroadPhase.hpp"

#include "lang/TextError.hpp"
#include "physics/collision/shape/Shape.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/vavuzav/Flipper.hpp"

namespace physics::collision::broadphase {

BroadPhase::BroadPhase(IContactManager& cm) : contactManager(cm) {}

BroadPhase::~BroadPhase() {
  for (AABB* b = aabbs; b != nullptr;) {
    AABB* next = b->next;
    b->prev = nullptr;
    b->next = nullptr;
    b->parentBroadPhase = nullptr;
    b = next;
  }
  aabbs = nullptr;
  lastAABB = nullptr;
  numAABBs = 0;
}

void BroadPhase::checkAddable(const AABB& box) {
  if (box.parentBroadPhase != nullptr) throw lang::TextError("Internal Error");
}

void BroadPhase::checkHeld(const AABB& box) const {
  // A box of another broad phase is refused as well: unlinking it here would
  // corrupt both lists.
  if (box.parentBroadPhase != this) throw lang::TextError("Internal Error");
}

void BroadPhase::addAABB(AABB& box) {
  checkAddable(box);
  if (aabbs == nullptr) {
    aabbs = &box;
  } else {
    lastAABB->next = &box;
    box.prev = lastAABB;
  }
  lastAABB = &box;
  box.parentBroadPhase = this;
  ++numAABBs;
}

void BroadPhase::removeAABB(AABB& box) {
  checkHeld(box);
  if (box.prev != nullptr) {
    box.prev->next = box.next;
  } else {
    aabbs = box.next;
  }
  if (box.next != nullptr) {
    box.next->prev = box.prev;
  } else {
    lastAABB = box.prev;
  }
  box.prev = nullptr;
  box.next = nullptr;
  box.parentBroadPhase = nullptr;
  --numAABBs;
  forgetListedPairsOf(box.parent);
}

void BroadPhase::moveAABB(AABB&) {}

void BroadPhase::detectNewPairs() { throw lang::TextError("Internal Error"); }

void BroadPhase::forgetListedPairsOf(const shape::Shape* s) noexcept {
  for (Pair* p = pairs; p != nullptr; p = p->nextPair) {
    if (p->shape1 == s || p->shape2 == s) {
      p->shape1 = nullptr;
      p->shape2 = nullptr;
    }
  }
}

bool BroadPhase::doesCollide(const shape::Shape& s1, const shape::Shape& s2) const noexcept {
  const dynamics::Body* b1 = s1.parent;
  const dynamics::Body* b2 = s2.parent;
  // A shape without a body has nothing to collide for.
  if (b1 == nullptr || b2 == nullptr) return false;
  if (b1 == b2) return false;
  if (b1->type != dynamics::BodyType::Dynamic && b2->type != dynamics::BodyType::Dynamic) return false;
  if ((s1.collisionBitMask & s2.collisionBitMask) == 0) return false;
  if (s1.disableSelfCollision && s2.disableSelfCollision && s1.collisionBitMask == s2.collisionBitMask) {
    return false;
  }
  if (b1->lastHitFlipper != nullptr && s2.type == shape::ShapeType::Flipper &&
      b2 != b1->lastHitFlipper->flipper) {
    return false;
  }
  if (b2->lastHitFlipper != nullptr && s1.type == shape::ShapeType::Flipper &&
      b1 != b2->lastHitFlipper->flipper) {
    return false;
  }
  return true;
}

}  // namespace physics::collision::broadphase
