#include "physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"

#include <cmath>
#include <limits>

#include "lang/TextError.hpp"
#include "physics/collision/broadphase/AABB.hpp"
#include "physics/collision/shape/Shape.hpp"
#include "physics/common/SweepAxes.hpp"
#include "physics/dynamics/Body.hpp"

namespace physics::collision::broadphase::selectivesweep {

namespace {

// The order of the sort. Finite values order as themselves; a NaN, which a
// box can only get from a broken pose after it was added, sorts as +infinity
// so that it cannot stop the sort halfway and leave the finite edges out of
// order.
inline double sortKey(double v) noexcept {
  return std::isnan(v) ? std::numeric_limits<double>::infinity() : v;
}

inline std::size_t slot(std::int32_t i) noexcept { return static_cast<std::size_t>(i); }

// Whether the box's shape sits on a dynamic body: doesCollide refuses every
// pair in which neither does (and every shape without a body).
inline char isDynamic(const AABB& box) noexcept {
  const shape::Shape* s = box.parent;
  const dynamics::Body* b = s == nullptr ? nullptr : s->parent;
  return b != nullptr && b->type == dynamics::BodyType::Dynamic ? 1 : 0;
}

}  // namespace

BroadPhaseSelectiveSweep::BroadPhaseSelectiveSweep(IContactManager& cm)
    : BroadPhase(cm),
      axisX(kInitialCapacity, nullptr),
      axisY(kInitialCapacity, nullptr),
      activeAABBs(kInitialCapacity, nullptr),
      keysX_(kInitialCapacity, 0),
      keysY_(kInitialCapacity, 0),
      activeDynamic_(kInitialCapacity, 0),
      dynamicSlots_(kInitialCapacity, 0) {
  type = BroadPhaseType::SelectiveSweep;
}

void BroadPhaseSelectiveSweep::addAABB(AABB& box) {
  checkAddable(box);
  if (!std::isfinite(box.x1) || !std::isfinite(box.x2) || !std::isfinite(box.y1) || !std::isfinite(box.y2)) {
    throw lang::TextError("Internal Error");
  }
  const auto count = slot(numAABBs);
  if (activeAABBs.size() == count) {
    activeAABBs.resize(2 * count, nullptr);
    activeDynamic_.resize(2 * count, 0);
    dynamicSlots_.resize(2 * count, 0);
  }
  if (axisX.size() == slot(numEdges)) {
    axisX.resize(4 * count, nullptr);
    axisY.resize(4 * count, nullptr);
    keysX_.resize(4 * count, 0);
    keysY_.resize(4 * count, 0);
  }
  BroadPhase::addAABB(box);
  auto put = [this](AABBEdge& ex, AABBEdge& ey) {
    axisX[slot(numEdges)] = &ex;
    axisY[slot(numEdges)] = &ey;
    keysX_[slot(numEdges)] = sortKey(ex.val);
    keysY_[slot(numEdges)] = sortKey(ey.val);
    ex.index = numEdges;
    ey.index = numEdges;
    ++numEdges;
  };
  put(box.edgeX1, box.edgeY1);
  put(box.edgeX2, box.edgeY2);
}

void BroadPhaseSelectiveSweep::removeAABB(AABB& box) {
  BroadPhase::removeAABB(box);
  auto take = [this](std::vector<AABBEdge*>& axis, std::vector<double>& keys, AABBEdge& e) {
    AABBEdge* moved = axis[slot(numEdges)];
    axis[slot(e.index)] = moved;
    keys[slot(e.index)] = keys[slot(numEdges)];
    moved->index = e.index;
    axis[slot(numEdges)] = nullptr;
  };
  --numEdges;
  take(axisX, keysX_, box.edgeX1);
  take(axisY, keysY_, box.edgeY1);
  --numEdges;
  take(axisX, keysX_, box.edgeX2);
  take(axisY, keysY_, box.edgeY2);
}

void BroadPhaseSelectiveSweep::moveAABB(AABB& box) {
  keysX_[slot(box.edgeX1.index)] = sortKey(box.edgeX1.val);
  keysX_[slot(box.edgeX2.index)] = sortKey(box.edgeX2.val);
  keysY_[slot(box.edgeY1.index)] = sortKey(box.edgeY1.val);
  keysY_[slot(box.edgeY2.index)] = sortKey(box.edgeY2.val);
}

void BroadPhaseSelectiveSweep::sort(std::vector<AABBEdge*>& axis) noexcept {
  double* const keys = (&axis == &axisY ? keysY_ : keysX_).data();
  // Boxes move little between steps: most edges stay where they are, and
  // such an edge costs one comparison of neighbouring keys.
  for (std::int32_t i = 1; i < numEdges; ++i) {
    const double v = keys[i];
    if (!(keys[i - 1] > v)) continue;
    AABBEdge* e = axis[slot(i)];
    std::int32_t j = i;
    do {
      axis[slot(j)] = axis[slot(j - 1)];
      keys[j] = keys[j - 1];
      --j;
    } while (j > 0 && keys[j - 1] > v);
    axis[slot(j)] = e;
    keys[j] = v;
  }
}

void BroadPhaseSelectiveSweep::detectNewPairs() {
  releasePairs();
  if (numAABBs < 2) return;
  sort(axisX);
  sort(axisY);
  // A box is not active until the sweep opens it.
  const common::OverlapTotals totals =
      common::indexEdgesAndCountOverlaps(axisX, axisY, numEdges, [](AABBEdge& e) { e.aabb->tmp = -1; });
  sweep(totals.x < totals.y ? axisX : axisY);
}

void BroadPhaseSelectiveSweep::sweep(const std::vector<AABBEdge*>& axis) {
  std::int32_t count = 0;
  // The slots of the active dynamic boxes, ascending: a box that is not
  // dynamic is tested against these alone, in the order of the full scan.
  std::size_t numDynamic = 0;
  std::int32_t* const dynamicSlots = dynamicSlots_.data();
  auto dropDynamicSlot = [&](std::int32_t s) noexcept {
    std::size_t k = 0;
    while (dynamicSlots[k] != s) ++k;
    for (; k + 1 < numDynamic; ++k) dynamicSlots[k] = dynamicSlots[k + 1];
    --numDynamic;
  };
  auto insertDynamicSlot = [&](std::int32_t s) noexcept {
    std::size_t k = numDynamic;
    while (k > 0 && dynamicSlots[k - 1] > s) {
      dynamicSlots[k] = dynamicSlots[k - 1];
      --k;
    }
    dynamicSlots[k] = s;
    ++numDynamic;
  };
  auto test = [&](AABB* b, AABB* a) {
    if (b->overlapsStrictly(*a) && doesCollide(*b->parent, *a->parent)) {
      Pair* p = takePair();
      p->shape1 = b->parent;
      p->shape2 = a->parent;
      contactManager.addNewPair(*p);
      appendPair(p);
    }
  };
  for (std::int32_t i = 0; i < numEdges; ++i) {
    const AABBEdge* e = axis[slot(i)];
    AABB* b = e->aabb;
    if (e->end) {
      // An end edge ahead of its own begin edge (possible only for bounds so
      // large that the margins vanish, or for NaN bounds) closes nothing.
      if (b->tmp < 0) continue;
      --count;
      const std::int32_t freed = b->tmp;
      AABB* last = activeAABBs[slot(count)];
      if (activeDynamic_[slot(freed)]) dropDynamicSlot(freed);
      if (freed != count && activeDynamic_[slot(count)]) {
        dropDynamicSlot(count);
        insertDynamicSlot(freed);
      }
      activeAABBs[slot(freed)] = last;
      activeDynamic_[slot(freed)] = activeDynamic_[slot(count)];
      last->tmp = freed;
      activeAABBs[slot(count)] = nullptr;
      b->tmp = -1;
      continue;
    }
    const char dynamic = isDynamic(*b);
    if (dynamic) {
      for (std::int32_t j = 0; j < count; ++j) test(b, activeAABBs[slot(j)]);
    } else {
      for (std::size_t k = 0; k < numDynamic; ++k) test(b, activeAABBs[slot(dynamicSlots[k])]);
    }
    activeAABBs[slot(count)] = b;
    activeDynamic_[slot(count)] = dynamic;
    if (dynamic) dynamicSlots[numDynamic++] = count;
    b->tmp = count;
    ++count;
  }
}

}  // namespace physics::collision::broadphase::selectivesweep
