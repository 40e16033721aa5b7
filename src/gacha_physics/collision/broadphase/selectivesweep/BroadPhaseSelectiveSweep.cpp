#include "gacha_physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"

#include <cmath>
#include <vector>

#include "gacha_physics/collision/broadphase/AABB.hpp"
#include "lang/TextError.hpp"

namespace gacha_physics::collision::broadphase::selectivesweep {

namespace {

inline std::size_t slot(std::int32_t i) noexcept { return static_cast<std::size_t>(i); }

// a > b, with NaN above everything else.
inline bool after(double a, double b) noexcept { return a > b || (std::isnan(a) && !std::isnan(b)); }

struct OverlapTotals {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// One pass over the two sorted edge arrays: every edge learns its slot, every
// box is marked not open, and each axis counts the pairs of boxes whose
// widened intervals overlap there (at a start edge the intervals open so far
// are added to the axis's total, then one more is open; an end edge closes
// one).
OverlapTotals indexEdgesAndCountOverlaps(const std::vector<AABBEdge*>& axisX, const std::vector<AABBEdge*>& axisY,
                                         std::int32_t numEdges) noexcept {
  OverlapTotals totals;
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
      totals.x += openX;
      ++openX;
      ex->aabb->tmp = -1;
    }
    if (ey->end) {
      --openY;
    } else {
      totals.y += openY;
      ++openY;
    }
  }
  return totals;
}

}  // namespace

BroadPhaseSelectiveSweep::BroadPhaseSelectiveSweep(dynamics::ContactManager& cm)
    : BroadPhase(cm),
      axisX(kInitialCapacity, nullptr),
      axisY(kInitialCapacity, nullptr),
      activeAABBs(kInitialCapacity, nullptr) {
  type = BroadPhaseType::SelectiveSweep;
}

void BroadPhaseSelectiveSweep::addAABB(AABB& box) {
  if (box.parentBroadPhase != nullptr) throw lang::TextError("Internal Error");
  if (!std::isfinite(box.x1) || !std::isfinite(box.x2) || !std::isfinite(box.y1) || !std::isfinite(box.y2)) {
    throw lang::TextError("Internal Error");
  }
  const auto count = slot(numAABBs);
  if (activeAABBs.size() == count) activeAABBs.resize(2 * count, nullptr);
  if (axisX.size() == slot(numEdges)) {
    axisX.resize(4 * count, nullptr);
    axisY.resize(4 * count, nullptr);
  }
  BroadPhase::addAABB(box);
  for (auto [ex, ey] : {std::pair{&box.edgeX1, &box.edgeY1}, std::pair{&box.edgeX2, &box.edgeY2}}) {
    axisX[slot(numEdges)] = ex;
    axisY[slot(numEdges)] = ey;
    ex->index = numEdges;
    ey->index = numEdges;
    ++numEdges;
  }
}

void BroadPhaseSelectiveSweep::removeAABB(AABB& box) {
  BroadPhase::removeAABB(box);
  // The edge in the last slot fills the hole.
  auto take = [this](std::vector<AABBEdge*>& axis, const AABBEdge& e) {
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
    std::int32_t j = i;
    while (j > 0 && after(axis[slot(j - 1)]->val, e->val)) {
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
  // -1 marks a box that is not open; an end edge met before its own start
  // edge (bounds gone NaN after the box was added) then closes nothing.
  const OverlapTotals totals = indexEdgesAndCountOverlaps(axisX, axisY, numEdges);
  // Ties sweep along y.
  sweep(totals.x < totals.y ? axisX : axisY);
}

void BroadPhaseSelectiveSweep::sweep(const std::vector<AABBEdge*>& axis) {
  std::int32_t open = 0;
  for (std::int32_t i = 0; i < numEdges; ++i) {
    const AABBEdge* e = axis[slot(i)];
    AABB* box = e->aabb;
    if (e->end) {
      if (box->tmp < 0) continue;
      --open;
      AABB* last = activeAABBs[slot(open)];
      activeAABBs[slot(box->tmp)] = last;
      last->tmp = box->tmp;
      activeAABBs[slot(open)] = nullptr;
      box->tmp = -1;
      continue;
    }
    for (std::int32_t j = 0; j < open; ++j) {
      AABB* other = activeAABBs[slot(j)];
      if (doesCollide(*box->parent, *other->parent) && box->overlaps(*other)) report(box->parent, other->parent);
    }
    activeAABBs[slot(open)] = box;
    box->tmp = open;
    ++open;
  }
}

}  // namespace gacha_physics::collision::broadphase::selectivesweep
