/*
 * Moves pairs between a doubly linked list, kept in the order they were appended, and a free list
 * chained through nextPair alone. A pair is taken, filled in and appended; it leaves with the
 * whole list, or singly by being unlinked and then freed.
 */
#include "physics/collision/broadphase/PairManager.hpp"

namespace physics::collision::broadphase {

void PairManager::releasePairs() noexcept {
  if (pairs == nullptr) return;
  Pair* p = pairs;
  Pair* tail = p;
  for (; p != nullptr; p = p->nextPair) {
    p->prevPair = nullptr;
    p->shape1 = nullptr;
    p->shape2 = nullptr;
    tail = p;
  }
  // The walk left the nextPair links intact, so the whole chain joins the free list with one link.
  tail->nextPair = unusedPairs;
  unusedPairs = pairs;
  pairs = nullptr;
  lastPair = nullptr;
  numPairs = 0;
}

Pair* PairManager::takePair() {
  if (unusedPairs != nullptr) {
    Pair* p = unusedPairs;
    unusedPairs = p->nextPair;
    p->nextPair = nullptr;
    return p;
  }
  return &storage_.emplace_back();
}

void PairManager::appendPair(Pair* p) noexcept {
  if (pairs == nullptr) {
    pairs = p;
    lastPair = p;
  } else {
    lastPair->nextPair = p;
    p->prevPair = lastPair;
    lastPair = p;
  }
  ++numPairs;
}

void PairManager::unlinkPair(Pair* p) noexcept {
  if (p->prevPair != nullptr) {
    p->prevPair->nextPair = p->nextPair;
  } else {
    pairs = p->nextPair;
  }
  if (p->nextPair != nullptr) {
    p->nextPair->prevPair = p->prevPair;
  } else {
    lastPair = p->prevPair;
  }
  p->prevPair = nullptr;
  p->nextPair = nullptr;
  --numPairs;
}

// Needs a pair already unlinked: overwriting nextPair while it is listed would lead the list into
// the free pairs.
void PairManager::freePair(Pair* p) noexcept {
  p->shape1 = nullptr;
  p->shape2 = nullptr;
  p->prevPair = nullptr;
  p->nextPair = unusedPairs;
  unusedPairs = p;
}

}  // namespace physics::collision::broadphase
