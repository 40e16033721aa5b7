#pragma once
// The world's default broad phase: the begin and end edges of every box on
// both axes, re-sorted at each detection by a stable insertion sort (nearly
// linear, since boxes move little between steps), swept along the axis on
// which fewer widened intervals overlap. It finds the same pairs as brute
// force, in sweep order.
#include <cstdint>
#include <vector>

#include "physics/collision/broadphase/BroadPhase.hpp"
#include "physics/collision/broadphase/selectivesweep/AABBEdge.hpp"

namespace physics::collision::broadphase::selectivesweep {

class BroadPhaseSelectiveSweep final : public BroadPhase {
 public:
  static constexpr std::size_t kInitialCapacity = 1024;

  explicit BroadPhaseSelectiveSweep(IContactManager& contactManager);

  // Also refuses, with "Internal Error", a box whose bounds are not finite:
  // such edges cannot be ordered.
  void addAABB(AABB& box) override;
  void removeAABB(AABB& box) override;
  // Keeps the box's four sort keys current.
  void moveAABB(AABB& box) override;
  void detectNewPairs() override;

  // Stable insertion sort of slots 0 to numEdges - 1 of axisX or axisY by
  // val, ascending.
  void sort(std::vector<AABBEdge*>& axis) noexcept;

  std::vector<AABBEdge*> axisX;
  std::vector<AABBEdge*> axisY;
  std::int32_t numEdges = 0;
  std::vector<AABB*> activeAABBs;

 private:
  void sweep(const std::vector<AABBEdge*>& axis);

  // The sort key of every edge beside its slot on each axis, written when a
  // box moves, so that the sort reads no edge.
  std::vector<double> keysX_;
  std::vector<double> keysY_;
  // Beside each active box: whether its shape's body is dynamic. Two boxes
  // of which neither is never make a pair, so a box that is not dynamic is
  // tested only against the active dynamic ones, whose slots the sweep
  // keeps in ascending order in dynamicSlots_.
  std::vector<char> activeDynamic_;
  std::vector<std::int32_t> dynamicSlots_;
};

}  // namespace physics::collision::broadphase::selectivesweep
