#include "gacha_physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"

#include "gacha_physics/collision/shape/Shape.hpp"
#include "gacha_physics/dynamics/Body.hpp"
#include "gacha_physics/dynamics/ContactManager.hpp"

namespace gacha_physics::collision::broadphase::dynamictree {

BroadPhaseDynamicTree::BroadPhaseDynamicTree(dynamics::ContactManager& cm) : BroadPhase(cm), tree(*this) {
  type = BroadPhaseType::DynamicTree;
}

void BroadPhaseDynamicTree::addAABB(AABB& box) {
  BroadPhase::addAABB(box);
  tree.addAABB(box);
}

void BroadPhaseDynamicTree::removeAABB(AABB& box) {
  BroadPhase::removeAABB(box);
  tree.removeAABB(box);
  pairCache.forget(box.parent);
}

void BroadPhaseDynamicTree::moveAABB(AABB& box) { tree.moveAABB(box); }

void BroadPhaseDynamicTree::addPairCache(AABB& found, AABB& queried) {
  Pair* p = takePair();
  p->shape1 = found.parent;
  p->shape2 = queried.parent;
  pairCache.add(p);
}

void BroadPhaseDynamicTree::detectNewPairs() {
  releasePairs();
  pairCache.drain([this](Pair* p) {
    appendPair(p);
    if (p->shape1 != nullptr && p->shape2 != nullptr && doesCollide(*p->shape1, *p->shape2) &&
        p->shape1->aabb.overlaps(p->shape2->aabb)) {
      contactManager.addNewPair(*p);
    }
  });
}

}  // namespace gacha_physics::collision::broadphase::dynamictree
