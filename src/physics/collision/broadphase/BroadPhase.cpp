/*
 * Keeps the held boxes in a linked list threaded through the boxes themselves, with
 * parentBroadPhase naming each box's holder. That pointer is checked before a box is linked or
 * unlinked, so a box is in one list at most. Detection is left to the variants.
 */
#include "physics/collision/broadphase/BroadPhase.hpp"

#include "lang/TextError.hpp"
#include "physics/collision/shape/Shape.hpp"
#include "physics/common/IntrusiveList.hpp"
#include "physics/common/PairFilter.hpp"
#include "physics/dynamics/Body.hpp"
#include "physics/vavuzav/Flipper.hpp"

namespace physics::collision::broadphase {

BroadPhase::BroadPhase(IContactManager& cm) : contactManager(cm) {}

BroadPhase::~BroadPhase() {
  common::letGoAll<&AABB::prev, &AABB::next>(aabbs, [](AABB& b) { b.parentBroadPhase = nullptr; });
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
  common::linkLast<&AABB::prev, &AABB::next>(aabbs, lastAABB, box);
  box.parentBroadPhase = this;
  ++numAABBs;
}

void BroadPhase::removeAABB(AABB& box) {
  checkHeld(box);
  common::unlinkFrom<&AABB::prev, &AABB::next>(aabbs, lastAABB, box);
  box.parentBroadPhase = nullptr;
  --numAABBs;
  // Comes after unlinking and needs only the shape pointer, which the box still has.
  forgetListedPairsOf(box.parent);
}

// The base list keeps the order of adding, so a move changes nothing in it.
void BroadPhase::moveAABB(AABB&) {}

// The base has no detection of its own; detectNewPairsKindsKept also ends here unless a variant
// overrides one of them.
void BroadPhase::detectNewPairs() { throw lang::TextError("Internal Error"); }

void BroadPhase::forgetListedPairsOf(const shape::Shape* s) noexcept {
  // Entries are blanked rather than unlinked, so whoever walks the list must expect pairs with
  // null shapes.
  for (Pair* p = pairs; p != nullptr; p = p->nextPair) {
    if (p->shape1 == s || p->shape2 == s) {
      p->shape1 = nullptr;
      p->shape2 = nullptr;
    }
  }
}

bool BroadPhase::doesCollide(const shape::Shape& s1, const shape::Shape& s2) const noexcept {
  return common::passesPairFilter(s1, s2);
}

}  // namespace physics::collision::broadphase
