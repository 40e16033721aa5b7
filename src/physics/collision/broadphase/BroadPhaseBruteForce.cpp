/*
 * Returns the previous detection's pairs to the pool, then reports and lists each two boxes whose
 * shapes pass the filter and whose bounds strictly overlap.
 */
#include "physics/collision/broadphase/BroadPhaseBruteForce.hpp"

namespace physics::collision::broadphase {

BroadPhaseBruteForce::BroadPhaseBruteForce(IContactManager& cm) : BroadPhase(cm) {
  type = BroadPhaseType::BruteForce;
}

void BroadPhaseBruteForce::detectNewPairs() {
  releasePairs();
  // Stops after the release, so the list ends up empty, and before aabbs->next could be read
  // through null.
  if (numAABBs < 2) return;
  for (AABB* b = aabbs->next; b != nullptr; b = b->next) {
    for (AABB* a = aabbs; a != b; a = a->next) {
      if (doesCollide(*b->parent, *a->parent) && b->overlapsStrictly(*a)) {
        Pair* p = takePair();
        p->shape1 = b->parent;
        p->shape2 = a->parent;
        contactManager.addNewPair(*p);
        appendPair(p);
      }
    }
  }
}

}  // namespace physics::collision::broadphase
