#include "gacha_physics/collision/broadphase/bruteforce/BroadPhaseBruteForce.hpp"

namespace gacha_physics::collision::broadphase::bruteforce {

BroadPhaseBruteForce::BroadPhaseBruteForce(dynamics::ContactManager& cm) : BroadPhase(cm) {
  type = BroadPhaseType::BruteForce;
}

void BroadPhaseBruteForce::detectNewPairs() {
  releasePairs();
  if (numAABBs < 2) return;
  for (AABB* later = aabbs->next; later != nullptr; later = later->next) {
    for (AABB* earlier = aabbs; earlier != later; earlier = earlier->next) {
      if (doesCollide(*later->parent, *earlier->parent) && later->overlaps(*earlier)) {
        report(later->parent, earlier->parent);
      }
    }
  }
}

}  // namespace gacha_physics::collision::broadphase::bruteforce
