#include "gacha_physics/collision/broadphase/BroadPhase.hpp"

#include "gacha_physics/collision/shape/Shape.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/dynamics/ContactManager.hpp"
#include "gacha_physics/vavuzav/Flipper.hpp"
#include "lang/TextError.hpp"
#include "physics/common/IntrusiveList.hpp"
#include "physics/common/PairFilter.hpp"

namespace gacha_physics::collision::broadphase {

BroadPhase::BroadPhase(dynamics::ContactManager& cm) : contactManager(cm) {}

BroadPhase::~BroadPhase() {
  physics::common::letGoAll<&AABB::prev, &AABB::next>(aabbs, [](AABB& b) { b.parentBroadPhase = nullptr; });
}

void BroadPhase::addAABB(AABB& box) {
  if (box.parentBroadPhase != nullptr) throw lang::TextError("Internal Error");
  physics::common::linkLast<&AABB::prev, &AABB::next>(aabbs, lastAABB, box);
  box.parentBroadPhase = this;
  ++numAABBs;
}

void BroadPhase::removeAABB(AABB& box) {
  // A box of another broad phase is refused too: unlinking it here would
  // break both lists.
  if (box.parentBroadPhase != this) throw lang::TextError("Internal Error");
  physics::common::unlinkFrom<&AABB::prev, &AABB::next>(aabbs, lastAABB, box);
  box.parentBroadPhase = nullptr;
  --numAABBs;
  // The last pass's pairs may name the shape, which may be destroyed now.
  for (Pair* p = pairs; p != nullptr; p = p->nextPair) {
    if (p->shape1 == box.parent || p->shape2 == box.parent) {
      p->shape1 = nullptr;
      p->shape2 = nullptr;
    }
  }
}

void BroadPhase::moveAABB(AABB&) {}

void BroadPhase::detectNewPairs() { throw lang::TextError("Internal Error"); }

void BroadPhase::report(shape::Shape* shape1, shape::Shape* shape2) {
  Pair* p = takePair();
  p->shape1 = shape1;
  p->shape2 = shape2;
  contactManager.addNewPair(*p);
  appendPair(p);
}

bool BroadPhase::doesCollide(const shape::Shape& s1, const shape::Shape& s2) const noexcept {
  return physics::common::passesPairFilter(s1, s2);
}

}  // namespace gacha_physics::collision::broadphase
