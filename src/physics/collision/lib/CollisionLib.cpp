/*
 * Searches pairs of box trees for overlapping leaves, confirms each with the exact test, and
 * flattens the resulting pair list into per-container hit lists. A container's slot, its `index`,
 * ties together shapeContainers, pairCounts and pairIndexOffsets. Registration and removal edit
 * these arrays in place, while `update` rebuilds counts, offsets and entries from a fresh pair
 * list. The hit readers look only at the flattened arrays, so a move shows in them after the next
 * `update`.
 */
#include "physics/collision/lib/CollisionLib.hpp"

#include <string>

#include "lang/TextError.hpp"
#include "physics/collision/broadphase/AABB.hpp"
#include "physics/collision/shape/Shape.hpp"

namespace physics::collision::lib {

namespace {

inline std::size_t at(std::int32_t i) noexcept { return static_cast<std::size_t>(i); }

[[noreturn]] void notInGroup(std::int32_t group) {
  throw lang::TextError("ShapeContainerがグループ" + std::to_string(group) + "に登録されていません");
}

inline std::int32_t slotOf(const shape::Shape* s) noexcept { return s->container->index; }

}  // namespace

CollisionLib::CollisionLib(std::unique_ptr<ITouchTest> np)
    : narrowPhase(std::move(np)),
      shapeContainers(kInitialLength, nullptr),
      pairCounts(kInitialLength, 0),
      pairIndexOffsets(kInitialLength, 0),
      hittingShapes(kInitialLength, nullptr) {
  if (narrowPhase == nullptr) throw lang::TextError("Internal Error");
}

void CollisionLib::checkGroup(std::int32_t group) {
  if (group < 0 || group >= kNumGroups) throw lang::TextError("Internal Error");
}

CollisionGroup& CollisionLib::getCollisionGroup(std::int32_t group) {
  checkGroup(group);
  return groups[at(group)];
}

void CollisionLib::addShapeContainer(ShapeContainer& c, std::int32_t group) {
  checkGroup(group);
  if (c.parentGroup != nullptr) {
    throw lang::TextError("ShapeContainerを複数のグループに登録することはできません");
  }
  c.parentGroup = &groups[at(group)];
  c.parentGroup->addAABB(c.shape->aabb);
  if (at(numShapeContainers) == shapeContainers.size()) {
    shapeContainers.resize(shapeContainers.size() * 2, nullptr);
  }
  c.index = numShapeContainers;
  shapeContainers[at(numShapeContainers)] = &c;
  ++numShapeContainers;
  // Runs after the increment and keeps one spare slot: the 128th container already doubles both
  // arrays from 128 to 256, while shapeContainers grows only with the 129th.
  while (pairCounts.size() <= at(numShapeContainers)) {
    // Replaced, not carried over: every container reads no hits until the
    // next update.
    pairCounts.assign(pairCounts.size() * 2, 0);
    pairIndexOffsets.assign(pairIndexOffsets.size() * 2, 0);
  }
  pairCounts[at(c.index)] = 0;
}

void CollisionLib::removeShapeContainer(ShapeContainer& c, std::int32_t group) {
  checkGroup(group);
  if (c.parentGroup != &groups[at(group)]) notInGroup(group);
  c.parentGroup->removeAABB(c.shape->aabb);
  c.parentGroup = nullptr;
  const std::int32_t i = c.index;
  // Must come before the slots are swapped, because it finds the lists by their present slot
  // numbers.
  forgetHitsOf(c, i);
  --numShapeContainers;
  // The last container fills the gap to keep the slots contiguous: with slots 0 to 4 in use,
  // removing slot 1 moves slot 4 to 1. If the removed container is itself the last, these writes
  // fall on its own slot and are undone below.
  ShapeContainer* last = shapeContainers[at(numShapeContainers)];
  shapeContainers[at(i)] = last;
  last->index = i;
  if (last != &c) {
    // The moved container keeps its own hits: its list stays where it is.
    pairCounts[at(i)] = pairCounts[at(numShapeContainers)];
    pairIndexOffsets[at(i)] = pairIndexOffsets[at(numShapeContainers)];
  }
  shapeContainers[at(numShapeContainers)] = nullptr;
  pairCounts[at(numShapeContainers)] = 0;
  pairIndexOffsets[at(numShapeContainers)] = 0;
  c.index = -1;
}

void CollisionLib::forgetHitsOf(ShapeContainer& removed, std::int32_t slot) noexcept {
  const shape::Shape* s = removed.shape.get();
  // The pair list: pairs naming the shape go to the front of the pool, in
  // their list order (walked from the tail, each pushed on the front).
  for (broadphase::Pair* p = lastPair; p != nullptr;) {
    broadphase::Pair* prev = p->prevPair;
    if (p->shape1 == s || p->shape2 == s) {
      unlinkPair(p);
      freePair(p);
    }
    p = prev;
  }
  // Every other container's list loses the shape (kept compact in its
  // segment); the removed container's own list is emptied.
  for (std::int32_t j = 0; j < numShapeContainers; ++j) {
    if (j == slot) continue;
    const std::size_t off = at(pairIndexOffsets[at(j)]);
    std::int32_t& n = pairCounts[at(j)];
    std::int32_t kept = 0;
    // Compacts in place; kept never passes k, so no unread entry is overwritten. A list [A, s, B]
    // becomes [A, B, null] and its count drops from 3 to 2.
    for (std::int32_t k = 0; k < n; ++k) {
      shape::Shape* h = hittingShapes[off + at(k)];
      if (h != s) hittingShapes[off + at(kept++)] = h;
    }
    for (std::int32_t k = kept; k < n; ++k) hittingShapes[off + at(k)] = nullptr;
    n = kept;
  }
  pairCounts[at(slot)] = 0;
  // Anything left in the written part (lists whose counts a growth reset,
  // the removed container's own list) is cleared as well.
  for (std::size_t k = 0; k < numHits_; ++k) {
    if (hittingShapes[k] == s) hittingShapes[k] = nullptr;
  }
}

// Changes only the tree that holds the box. The slot and the hit lists stay as they are, so the
// old hits remain readable until the next update.
void CollisionLib::setGroupIndex(ShapeContainer& c, std::int32_t from, std::int32_t to) {
  if (from != -1) checkGroup(from);
  checkGroup(to);
  if (from != -1 && c.parentGroup != &groups[at(from)]) notInGroup(from);
  if (c.parentGroup == nullptr) {
    throw lang::TextError("ShapeContainerがどのグループにも登録されていません");
  }
  c.parentGroup->removeAABB(c.shape->aabb);
  c.parentGroup = &groups[at(to)];
  c.parentGroup->addAABB(c.shape->aabb);
}

void CollisionLib::update() {
  // All group numbers are checked before the old pairs are released, so a bad number in the
  // setting throws with the previous results intact.
  for (const auto& gp : collisionSetting.groupPairs) {
    checkGroup(gp[0]);
    checkGroup(gp[1]);
  }
  releasePairs();
  for (const auto& gp : collisionSetting.groupPairs) {
    addPairsBetweenGroups(gp[0], gp[1]);
  }
  const std::size_t used = at(numShapeContainers);
  for (std::size_t i = 0; i < used; ++i) {
    pairCounts[i] = 0;
    pairIndexOffsets[i] = 0;
  }
  // The first pass counts hits to size each segment. Pairs (A, B) and (A, C), with A, B, C in
  // slots 0, 1, 2, give counts 2, 1, 1, then offsets 0, 2, 3 and finally the entries B, C, A, A.
  for (broadphase::Pair* p = pairs; p != nullptr; p = p->nextPair) {
    ++pairCounts[at(slotOf(p->shape1))];
    ++pairCounts[at(slotOf(p->shape2))];
  }
  const std::size_t hits = 2 * at(numPairs);
  while (hittingShapes.size() < hits) {
    hittingShapes.assign(hittingShapes.size() * 2, nullptr);
  }
  for (std::size_t i = 1; i < used; ++i) {
    pairIndexOffsets[i] = pairIndexOffsets[i - 1] + pairCounts[i - 1];
  }
  // The counts restart at zero to serve as write cursors; the second pass brings them back to the
  // same totals.
  for (std::size_t i = 0; i < used; ++i) pairCounts[i] = 0;
  for (broadphase::Pair* p = pairs; p != nullptr; p = p->nextPair) {
    const auto c1 = at(slotOf(p->shape1));
    const auto c2 = at(slotOf(p->shape2));
    hittingShapes[at(pairIndexOffsets[c1] + pairCounts[c1])] = p->shape2;
    ++pairCounts[c1];
    hittingShapes[at(pairIndexOffsets[c2] + pairCounts[c2])] = p->shape1;
    ++pairCounts[c2];
  }
  numHits_ = hits;
}

void CollisionLib::addPairsBetweenGroups(std::int32_t a, std::int32_t b) {
  checkGroup(a);
  checkGroup(b);
  GroupNode* ra = groups[at(a)].root;
  GroupNode* rb = groups[at(b)].root;
  if (ra != nullptr && rb != nullptr) query(ra, rb);
}

// Descends both trees together and stops where the boxes do not overlap; boxes that merely share
// an edge count as apart. Leaves that get through go to the exact test, and a hit is appended to
// the pair list. In a group tested against itself, a leaf also meets itself, which the last check
// drops, and two different leaves can be reached in both orders.
void CollisionLib::query(GroupNode* a, GroupNode* b) {
  if (a->x1 >= b->x2 || a->x2 <= b->x1 || a->y1 >= b->y2 || a->y2 <= b->y1) return;
  const bool aLeaf = a->height == 0;
  const bool bLeaf = b->height == 0;
  if (!aLeaf && !bLeaf) {
    query(a->child1, b->child1);
    query(a->child1, b->child2);
    query(a->child2, b->child1);
    query(a->child2, b->child2);
    return;
  }
  if (!aLeaf) {
    if (b->disabled) return;
    query(a->child1, b);
    query(a->child2, b);
    return;
  }
  if (a->disabled) return;
  if (!bLeaf) {
    query(a, b->child1);
    query(a, b->child2);
    return;
  }
  if (a == b || b->disabled) return;
  shape::Shape* s1 = a->aabb->parent;
  shape::Shape* s2 = b->aabb->parent;
  if (narrowPhase->touching(*s1, *s2)) {
    broadphase::Pair* p = takePair();
    p->shape1 = s1;
    p->shape2 = s2;
    appendPair(p);
  }
}

// Each pair is entered in both shapes' lists, so scanning one is enough and the shorter is taken;
// with equal counts it is b's. A zero count on either side settles the answer at once.
bool CollisionLib::hitTest(const ShapeContainer& a, const ShapeContainer& b) const noexcept {
  if (a.index == -1 || b.index == -1) return false;
  const std::int32_t ca = pairCounts[at(a.index)];
  const std::int32_t cb = pairCounts[at(b.index)];
  if (ca == 0 || cb == 0) return false;
  const ShapeContainer& owner = ca < cb ? a : b;
  const shape::Shape* wanted = ca < cb ? b.shape.get() : a.shape.get();
  const std::size_t off = at(pairIndexOffsets[at(owner.index)]);
  const std::int32_t n = pairCounts[at(owner.index)];
  for (std::int32_t k = 0; k < n; ++k) {
    if (hittingShapes[off + at(k)] == wanted) return true;
  }
  return false;
}

std::int32_t CollisionLib::hitCount(const ShapeContainer& c) const noexcept {
  return c.index == -1 ? 0 : pairCounts[at(c.index)];
}

// Needs a registered container and a k from 0 up to, but not including, hitCount(c).
shape::Shape* CollisionLib::hitAt(const ShapeContainer& c, std::int32_t k) const noexcept {
  return hittingShapes[at(pairIndexOffsets[at(c.index)] + k)];
}

}  // namespace physics::collision::lib
