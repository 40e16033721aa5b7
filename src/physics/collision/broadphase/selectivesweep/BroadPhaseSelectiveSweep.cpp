#include "physics/collision/broadphase/selectivesweep/BroadPhaseSelectiveSweep.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lang/TextError.hpp"
#include "physics/collision/broadphase/AABB.hpp"
#include "physics/collision/shape/Shape.hpp"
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
inline bool isDynamic(const AABB& box) noexcept {
  const shape::Shape* s = box.parent;
  const dynamics::Body* b = s == nullptr ? nullptr : s->parent;
  return b != nullptr && b->type == dynamics::BodyType::Dynamic;
}

}  // namespace

BroadPhaseSelectiveSweep::BroadPhaseSelectiveSweep(IContactManager& cm)
    : BroadPhase(cm),
      axisX(kInitialCapacity, nullptr),
      axisY(kInitialCapacity, nullptr),
      active_(kInitialCapacity),
      dynamicSlots_(kInitialCapacity, 0) {
  type = BroadPhaseType::SelectiveSweep;
  tests_.reserve(kInitialCapacity);
  for (Axis* a : {&x_, &y_}) {
    a->keys.assign(kInitialCapacity, 0);
    a->codes.assign(kInitialCapacity, 0);
  }
}

void BroadPhaseSelectiveSweep::addAABB(AABB& box) {
  checkAddable(box);
  if (!std::isfinite(box.x1) || !std::isfinite(box.x2) || !std::isfinite(box.y1) || !std::isfinite(box.y2)) {
    throw lang::TextError("Internal Error");
  }
  const auto count = slot(numAABBs);
  if (active_.size() == count) {
    active_.resize(2 * count);
    dynamicSlots_.resize(2 * count, 0);
  }
  if (axisX.size() == slot(numEdges)) {
    axisX.resize(4 * count, nullptr);
    axisY.resize(4 * count, nullptr);
    for (Axis* a : {&x_, &y_}) {
      a->keys.resize(4 * count, 0);
      a->codes.resize(4 * count, 0);
    }
  }
  BroadPhase::addAABB(box);
  box.tmp = static_cast<std::int32_t>(boxes_.size());
  boxes_.push_back(&box);
  openSlots_.push_back(-1);
  auto put = [this, &box](AABBEdge& ex, AABBEdge& ey) {
    const std::size_t i = slot(numEdges);
    axisX[i] = &ex;
    axisY[i] = &ey;
    x_.keys[i] = sortKey(ex.val);
    y_.keys[i] = sortKey(ey.val);
    x_.codes[i] = y_.codes[i] = 2 * box.tmp + (ex.end ? 1 : 0);
    ex.index = numEdges;
    ey.index = numEdges;
    x_.firstChanged = std::min(x_.firstChanged, numEdges);
    y_.firstChanged = std::min(y_.firstChanged, numEdges);
    ++numEdges;
  };
  put(box.edgeX1, box.edgeY1);
  put(box.edgeX2, box.edgeY2);
  overlapsStale_ = true;
  testedAlong_ = nullptr;
  flagsCurrent_ = false;
}

void BroadPhaseSelectiveSweep::removeAABB(AABB& box) {
  BroadPhase::removeAABB(box);
  auto take = [this](std::vector<AABBEdge*>& axis, Axis& a, AABBEdge& e) {
    AABBEdge* moved = axis[slot(numEdges)];
    axis[slot(e.index)] = moved;
    a.keys[slot(e.index)] = a.keys[slot(numEdges)];
    a.codes[slot(e.index)] = a.codes[slot(numEdges)];
    moved->index = e.index;
    axis[slot(numEdges)] = nullptr;
    a.firstChanged = std::min(a.firstChanged, e.index);
  };
  --numEdges;
  take(axisX, x_, box.edgeX1);
  take(axisY, y_, box.edgeY1);
  --numEdges;
  take(axisX, x_, box.edgeX2);
  take(axisY, y_, box.edgeY2);
  // The last box takes the leaving one's number, in its edges' codes too.
  const std::int32_t number = box.tmp;
  AABB* last = boxes_.back();
  boxes_[slot(number)] = last;
  openSlots_[slot(number)] = openSlots_.back();
  boxes_.pop_back();
  openSlots_.pop_back();
  if (last != &box) {
    last->tmp = number;
    for (AABBEdge* e : {&last->edgeX1, &last->edgeX2}) x_.codes[slot(e->index)] = 2 * number + (e->end ? 1 : 0);
    for (AABBEdge* e : {&last->edgeY1, &last->edgeY2}) y_.codes[slot(e->index)] = 2 * number + (e->end ? 1 : 0);
  }
  overlapsStale_ = true;
  testedAlong_ = nullptr;
  flagsCurrent_ = false;
}

void BroadPhaseSelectiveSweep::moveAABB(AABB& box) {
  auto store = [](Axis& a, const AABBEdge& begin, const AABBEdge& end) noexcept {
    a.keys[slot(begin.index)] = sortKey(begin.val);
    a.keys[slot(end.index)] = sortKey(end.val);
    a.firstChanged = std::min({a.firstChanged, begin.index, end.index});
  };
  store(x_, box.edgeX1, box.edgeX2);
  store(y_, box.edgeY1, box.edgeY2);
}

void BroadPhaseSelectiveSweep::sort(std::vector<AABBEdge*>& axis) noexcept {
  Axis& a = axisOf(axis);
  double* const keys = a.keys.data();
  std::int32_t* const codes = a.codes.data();
  const std::int32_t n = numEdges;
  auto above = [keys](std::int32_t i) noexcept { return keys[i - 1] > keys[i] ? 1 : 0; };
  // Boxes move little between steps: most edges stay where they are. The
  // slots below the first changed one are in order already; from there the
  // scan for the next slot below its lower neighbour compares four pairs
  // at a time with one branch, and the stable insertion sort moves only
  // what it finds (any start at or below the first such slot sorts alike).
  std::int64_t overlaps = a.overlaps;
  std::int32_t i = std::max(a.firstChanged, 1);
  for (;;) {
    while (i + 3 < n && (above(i) | above(i + 1) | above(i + 2) | above(i + 3)) == 0) i += 4;
    while (i < n && above(i) == 0) ++i;
    if (i >= n) break;
    a.reordered = true;
    const double v = keys[i];
    AABBEdge* e = axis[slot(i)];
    const std::int32_t code = codes[i];
    std::int32_t j = i;
    do {
      // Passing an end edge puts one more interval open at a begin edge;
      // an end edge passing a begin edge takes one away.
      overlaps += (codes[j - 1] & 1) - (code & 1);
      AABBEdge* shifted = axis[slot(j - 1)];
      axis[slot(j)] = shifted;
      shifted->index = j;
      keys[j] = keys[j - 1];
      codes[j] = codes[j - 1];
      --j;
    } while (j > 0 && keys[j - 1] > v);
    axis[slot(j)] = e;
    e->index = j;
    keys[j] = v;
    codes[j] = code;
    ++i;
  }
  a.overlaps = overlaps;
  a.firstChanged = n;
}

void BroadPhaseSelectiveSweep::countOverlaps() noexcept {
  for (Axis* a : {&x_, &y_}) {
    std::int64_t total = 0;
    std::int64_t open = 0;
    for (std::int32_t i = 0; i < numEdges; ++i) {
      if (a->codes[slot(i)] & 1) {
        --open;
      } else {
        total += open;
        ++open;
      }
    }
    a->overlaps = total;
  }
  overlapsStale_ = false;
}

void BroadPhaseSelectiveSweep::detectNewPairs() {
  releasePairs();
  if (numAABBs < 2) return;
  sort(axisX);
  sort(axisY);
  if (overlapsStale_) countOverlaps();
  sweep(x_.overlaps < y_.overlaps ? axisX : axisY);
}

void BroadPhaseSelectiveSweep::detectNewPairsKindsKept() {
  kindsKept_ = true;
  detectNewPairs();
  kindsKept_ = false;
}

bool BroadPhaseSelectiveSweep::dynamicFlagsStand() const noexcept {
  for (const BodyKind& k : kindsByBody_) {
    if ((k.body != nullptr && k.body->type == dynamics::BodyType::Dynamic) != k.dynamic) return false;
  }
  return true;
}

void BroadPhaseSelectiveSweep::sweep(const std::vector<AABBEdge*>& axis) {
  auto test = [this](AABB* b, AABB* a) {
    if (b->overlapsStrictly(*a) && doesCollide(*b->parent, *a->parent)) {
      Pair* p = takePair();
      p->shape1 = b->parent;
      p->shape2 = a->parent;
      contactManager.addNewPair(*p);
      appendPair(p);
    }
  };
  Axis& along = axisOf(axis);
  if (testedAlong_ == &along && !along.reordered && (kindsKept_ || dynamicFlagsStand())) {
    for (const auto& [b, a] : tests_) test(b, a);
    return;
  }
  tests_.clear();
  // Every box's flag, in one pass by number before the sweep; kept as they
  // are where the kinds are known to stand since they were last read.
  if (!kindsKept_ || !flagsCurrent_) {
    const std::size_t n = boxes_.size();
    dynamicByNumber_.resize(n);
    kindsByBody_.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const shape::Shape* s = boxes_[i]->parent;
      const dynamics::Body* body = s == nullptr ? nullptr : s->parent;
      const bool dynamic = isDynamic(*boxes_[i]);
      dynamicByNumber_[i] = dynamic ? 1 : 0;
      if (kindsByBody_.empty() || kindsByBody_.back().body != body) kindsByBody_.push_back({body, dynamic});
    }
    flagsCurrent_ = true;
  }
  const std::uint8_t* const flags = dynamicByNumber_.data();
  auto record = [this, &test](AABB* b, AABB* a) {
    tests_.emplace_back(b, a);
    test(b, a);
  };
  const std::int32_t* const codes = along.codes.data();
  const std::int32_t numEdgesNow = numEdges;
  std::int32_t* const openSlots = openSlots_.data();
  AABB* const* const boxes = boxes_.data();
  ActiveSlot* const active = active_.data();
  std::int32_t count = 0;
  // The slots of the active dynamic boxes, ascending: a box that is not
  // dynamic is tested against these alone, in the order of the full scan.
  std::int32_t numDynamic = 0;
  std::int32_t* const dynamicSlots = dynamicSlots_.data();
  auto dropDynamicSlot = [&](std::int32_t s) noexcept {
    std::int32_t k = 0;
    while (dynamicSlots[k] != s) ++k;
    for (; k + 1 < numDynamic; ++k) dynamicSlots[k] = dynamicSlots[k + 1];
    --numDynamic;
  };
  auto insertDynamicSlot = [&](std::int32_t s) noexcept {
    std::int32_t k = numDynamic;
    while (k > 0 && dynamicSlots[k - 1] > s) {
      dynamicSlots[k] = dynamicSlots[k - 1];
      --k;
    }
    dynamicSlots[k] = s;
    ++numDynamic;
  };
  for (std::int32_t i = 0; i < numEdgesNow; ++i) {
    const std::int32_t code = codes[i];
    const std::int32_t number = code >> 1;
    if (code & 1) {
      // An end edge ahead of its own begin edge (possible only for bounds so
      // large that the margins vanish, or for NaN bounds) closes nothing.
      const std::int32_t freed = openSlots[number];
      if (freed < 0) continue;
      --count;
      if (active[freed].dynamic) dropDynamicSlot(freed);
      if (freed != count && active[count].dynamic) {
        dropDynamicSlot(count);
        insertDynamicSlot(freed);
      }
      // Field by field: one wide copy would read, across the separate
      // stores that opened the slot, what the processor cannot forward.
      ActiveSlot& to = active[freed];
      const ActiveSlot& from = active[count];
      to.box = from.box;
      to.number = from.number;
      to.dynamic = from.dynamic;
      openSlots[to.number] = freed;
      openSlots[number] = -1;
      continue;
    }
    AABB* b = boxes[number];
    const bool dynamic = flags[number] != 0;
    if (dynamic) {
      for (std::int32_t j = 0; j < count; ++j) record(b, active[j].box);
    } else {
      for (std::int32_t k = 0; k < numDynamic; ++k) record(b, active[dynamicSlots[k]].box);
    }
    active[count] = {b, number, dynamic};
    if (dynamic) dynamicSlots[numDynamic++] = count;
    openSlots[number] = count;
    ++count;
  }
  // Boxes whose end edge came first stay open: they start the next sweep
  // closed like every other.
  for (std::int32_t j = 0; j < count; ++j) openSlots[active[j].number] = -1;
  testedAlong_ = &along;
  along.reordered = false;
}

}  // namespace physics::collision::broadphase::selectivesweep
