#pragma once
// The world's default broad phase: the begin and end edges of every box on
// both axes, re-sorted at each detection by a stable insertion sort (nearly
// linear, since boxes move little between steps), swept along the axis on
// which fewer widened intervals overlap. It finds the same pairs as brute
// force, in sweep order.
//
// Each axis keeps, beside its edges, their sort keys and a compact code
// (the box's number here times two, plus one for an end edge), so that the
// sort and the sweep read small arrays rather than the edges. Every edge
// knows its slot at all times (the sort renumbers what it moves), and each
// axis's count of overlapping intervals is kept up to date by the sort as
// it moves edges past each other; it is counted afresh only after a box
// came or went.
//
// Which boxes a sweep tests against which, and in what order, follows from
// its axis's edge order and which boxes are dynamic: a sweep along an axis
// the sort left in the same order, with the same boxes dynamic, runs only
// the last full sweep's tests again, in their order.
#include <cstdint>
#include <utility>
#include <vector>

#include "physics/collision/broadphase/BroadPhase.hpp"
#include "physics/collision/broadphase/selectivesweep/AABBEdge.hpp"

namespace physics::dynamics {
class Body;
}

namespace physics::collision::broadphase::selectivesweep {

class BroadPhaseSelectiveSweep final : public BroadPhase {
 public:
  static constexpr std::size_t kInitialCapacity = 1024;

  explicit BroadPhaseSelectiveSweep(IContactManager& contactManager);

  // Also refuses, with "Internal Error", a box whose bounds are not finite:
  // such edges cannot be ordered.
  void addAABB(AABB& box) override;
  void removeAABB(AABB& box) override;
  // Keeps the box's four sort keys current and notes the lowest of their
  // slots: the sort starts there.
  void moveAABB(AABB& box) override;
  void detectNewPairs() override;
  // Skips the check of the dynamic flags: every detection that sweeps
  // leaves them as the bodies' kinds stood then.
  void detectNewPairsKindsKept() override;

  // Stable insertion sort of slots 0 to numEdges - 1 of axisX or axisY by
  // val, ascending.
  void sort(std::vector<AABBEdge*>& axis) noexcept;

  std::vector<AABBEdge*> axisX;
  std::vector<AABBEdge*> axisY;
  std::int32_t numEdges = 0;
  // Slots for active boxes: the sweep's working capacity.
  std::size_t activeCapacity() const noexcept { return active_.size(); }

 private:
  // One axis's arrays beside its edges.
  struct Axis {
    // The sort key of every edge beside its slot, written when a box
    // moves, so that the sort reads no edge.
    std::vector<double> keys;
    // The edge's box number times two, plus one for an end edge.
    std::vector<std::int32_t> codes;
    // Pairs of boxes whose widened intervals overlap on this axis.
    std::int64_t overlaps = 0;
    // Slots below this one hold the keys they held after the last sort
    // (no box there moved).
    std::int32_t firstChanged = 0;
    // Whether a sort moved an edge since the last sweep along this axis.
    bool reordered = true;
  };

  Axis& axisOf(const std::vector<AABBEdge*>& axis) noexcept { return &axis == &axisY ? y_ : x_; }
  void sweep(const std::vector<AABBEdge*>& axis);
  // Counts both axes' overlaps from their order as it stands.
  void countOverlaps() noexcept;
  // Whether every box's body is dynamic or not as at the last full sweep.
  bool dynamicFlagsStand() const noexcept;

  Axis x_;
  Axis y_;
  // Whether a box came or went since the overlaps were last counted.
  bool overlapsStale_ = true;
  // The held boxes by number (the number is kept in the box's `tmp`), and
  // each one's active slot during a sweep (-1 when not open).
  std::vector<AABB*> boxes_;
  std::vector<std::int32_t> openSlots_;
  // An active slot of the sweep: its box, the box's number and whether its
  // shape's body is dynamic. Two boxes of which neither is never make a
  // pair, so a box that is not dynamic is tested only against the active
  // dynamic ones, whose slots the sweep keeps in ascending order in
  // dynamicSlots_.
  struct ActiveSlot {
    AABB* box = nullptr;
    std::int32_t number = 0;
    bool dynamic = false;
  };
  std::vector<ActiveSlot> active_;
  std::vector<std::int32_t> dynamicSlots_;
  // The tests of the last full sweep in their order (the opening box, the
  // active one), the axis it ran along and each box's dynamic flag by
  // number then. Which boxes a sweep tests, and in what order, follows from
  // the axis's edge order and these flags alone: while both stand (and no
  // box came or went), a sweep runs just these tests again.
  //
  // The flags are checked body by body: the bodies of the boxes in number
  // order, each once where its boxes follow one another, with its flag. A
  // held box keeps its shape's body, since a body in a world adds and
  // removes shapes through the world, which adds and removes their boxes
  // here; so only the bodies' kinds can change the flags.
  struct BodyKind {
    const dynamics::Body* body = nullptr;
    bool dynamic = false;
  };
  std::vector<std::pair<AABB*, AABB*>> tests_;
  std::vector<std::uint8_t> dynamicByNumber_;
  std::vector<BodyKind> kindsByBody_;
  const Axis* testedAlong_ = nullptr;
  // Whether the running detection was told the kinds stand, and whether
  // the flags by number were read or checked since the last box came or
  // went (then they hold the kinds as they stood at the last sweep).
  bool kindsKept_ = false;
  bool flagsCurrent_ = false;
};

}  // namespace physics::collision::broadphase::selectivesweep
