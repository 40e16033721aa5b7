#include "physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"

#include <cmath>
#include <limits>

#include "lang/TextError.hpp"
#include "physics/collision/broadphase/AABB.hpp"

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

}  // namespace

BroadPhaseSelectiveSweep::BroadPhaseSelectiveSweep(IContactManager& cm)
    : BroadPhase(cm),
      axisX(kInitialCapacity, nullptr),
      axisY(kInitialCapacity, nullptr),
      activeAABBs(kInitialCapacity, nullptr) {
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
  }
  if (axisX.size() == slot(numEdges)) {
    axisX.resize(4 * count, nullptr);
    axisY.resize(4 * count, nullptr);
  }
  BroadPhase::addAABB(box);
  auto put = [this](AABBEdge& ex, AABBEdge& ey) {
    axisX[slot(numEdges)] = &ex;
    axisY[slot(numEdges)] = &ey;
    ex.index = numEdges;
    ey.index = numEdges;
    ++numEdges;
  };
  put(box.edgeX1, box.edgeY1);
  put(box.edgeX2, box.edgeY2);
}

void BroadPhaseSelectiveSweep::removeAABB(AABB& box) {
  BroadPhase::removeAABB(box);
  auto take = [this](std::vector<AABBEdge*>& axis, AABBEdge& e) {
    AABBEdge* moved = axis[slot(numEdges)];
    axis[slot(e.index)] = moved;
    moved->index = e.index;
    axis[slot(numEdges)] = nullptr;
  };
  --numEdges;
  take(axisX, box.edgeX1);
  take(axisY, box.edgeY1);
  --numEdges;
  take(axisX, box.edgeX2);
  take(axisY, box.edgeY2);
}

void BroadPhaseSelectiveSweep::sort(std::vector<AABBEdge*>& axis) noexcept {
  for (std::int32_t i = 1; i < numEdges; ++i) {
    AABBEdge* e = axis[slot(i)];
    const double v = sortKey(e->val);
    std::int32_t j = i;
    while (j > 0 && sortKey(axis[slot(j - 1)]->val) > v) {
      axis[slot(j)] = axis[slot(j - 1)];
      --j;
    }
    axis[slot(j)] = e;
  }
}

void BroadPhaseSelectiveSweep::detectNewPairs() {
  releasePairs();
  if (numAABBs < 2) return;
  sort(axisX);
  sort(axisY);
  std::int64_t overlapsX = 0;
  std::int64_t overlapsY = 0;
  std::int64_t openX = 0;
  std::int64_t openY = 0;
  for (std::int32_t i = 0; i < numEdges; ++i) {
    AABBEdge* ex = axisX[slot(i)];
    AABBEdge* ey = axisY[slot(i)];
    ex->index = i;
    ey->index = i;
    if (ex->end) {
      --openX;
    } else {
      overlapsX += openX;
      ++openX;
      ex->aabb->tmp = -1;  // not active until the sweep opens it
    }
    if (ey->end) {
      --openY;
    } else {
      overlapsY += openY;
      ++openY;
    }
  }
  sweep(overlapsX < overlapsY ? axisX : axisY);
}

void BroadPhaseSelectiveSweep::sweep(const std::vector<AABBEdge*>& axis) {
  std::int32_t count = 0;
  for (std::int32_t i = 0; i < numEdges; ++i) {
    const AABBEdge* e = axis[slot(i)];
    AABB* b = e->aabb;
    if (e->end) {
      // An end edge ahead of its own begin edge (possible only for bounds so
      // large that the margins vanish, or for NaN bounds) closes nothing.
      if (b->tmp < 0) continue;
      --count;
      AABB* last = activeAABBs[slot(count)];
      activeAABBs[slot(b->tmp)] = last;
      last->tmp = b->tmp;
      activeAABBs[slot(count)] = nullptr;
      b->tmp = -1;
      continue;
    }
    for (std::int32_t j = 0; j < count; ++j) {
      AABB* a = activeAABBs[slot(j)];
      if (b->overlapsStrictly(*a) && doesCollide(*b->parent, *a->parent)) {
        Pair* p = takePair();
        p->shape1 = b->parent;
        p->shape2 = a->parent;
        contactManager.addNewPair(*p);
        appendPair(p);
      }
    }
    activeAABBs[slot(count)] = b;
    b->tmp = count;
    ++count;
  }
}

}  // namespace physics::collision::broadphase::selectivesweep
