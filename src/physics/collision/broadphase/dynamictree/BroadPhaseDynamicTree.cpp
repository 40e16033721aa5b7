/*
 * Gathers candidate pairs while boxes are added and moved, and settles them at the next detection.
 * The tree calls back into addPairCache, which takes a pair from the pool and holds it outside the
 * pair list until detectNewPairs appends it.
 */
#include "physics/collision/broadphase/dynamictree/BroadPhaseDynamicTree.hpp"

#include "physics/collision/shape/Shape.hpp"

namespace physics::collision::broadphase::dynamictree {

BroadPhaseDynamicTree::BroadPhaseDynamicTree(IContactManager& cm)
    : BroadPhase(cm), tree(*this), pairCache(kInitialPairCacheSize, nullptr) {
  type = BroadPhaseType::DynamicTree;
}

void BroadPhaseDynamicTree::addAABB(AABB& box) {
  BroadPhase::addAABB(box);
  tree.addAABB(box);
}

void BroadPhaseDynamicTree::removeAABB(AABB& box) {
  BroadPhase::removeAABB(box);
  tree.removeAABB(box);
  // The pairs stay in their slots (so the pool's order is as it would be);
  // with their shapes cleared they are listed but never reported.
  const shape::Shape* s = box.parent;
  for (std::int32_t i = 0; i < numPairCaches; ++i) {
    Pair* p = pairCache[static_cast<std::size_t>(i)];
    if (p->shape1 == s || p->shape2 == s) {
      p->shape1 = nullptr;
      p->shape2 = nullptr;
    }
  }
}

void BroadPhaseDynamicTree::moveAABB(AABB& box) { tree.moveAABB(box); }

void BroadPhaseDynamicTree::addPairCache(AABB& found, AABB& queried) {
  const auto n = static_cast<std::size_t>(numPairCaches);
  // Slots are filled from the front, so with 65536 pairs waiting the next one grows the cache to
  // 131072 slots.
  if (n == pairCache.size()) {
    pairCache.resize(pairCache.size() * 2, nullptr);
  }
  Pair* p = takePair();
  p->shape1 = found.parent;
  p->shape2 = queried.parent;
  pairCache[n] = p;
  ++numPairCaches;
}

void BroadPhaseDynamicTree::detectNewPairs() {
  // Frees only the pairs listed last time; the cached ones are not in the list yet and keep their
  // shapes.
  releasePairs();
  for (std::int32_t i = 0; i < numPairCaches; ++i) {
    Pair* p = pairCache[static_cast<std::size_t>(i)];
    pairCache[static_cast<std::size_t>(i)] = nullptr;
    // Appended even if the test below rejects it, because only listed pairs go back to the pool at
    // the next release.
    appendPair(p);
    // The null checks come first because removeAABB clears the shapes of waiting pairs.
    if (p->shape1 != nullptr && p->shape2 != nullptr && doesCollide(*p->shape1, *p->shape2) &&
        p->shape1->aabb.overlapsStrictly(p->shape2->aabb)) {
      contactManager.addNewPair(*p);
    }
  }
  numPairCaches = 0;
}

}  // namespace physics::collision::broadphase::dynamictree
