#pragma once
// The world's default broad phase. It keeps the start and end edges of every
// held box on both axes; each pass sorts both arrays by a stable insertion
// sort (cheap, since boxes move little between steps), counts on which axis
// fewer widened intervals overlap, and sweeps that axis (y on a tie),
// testing each box that opens against the open ones in slot order. The
// later-opening box's shape comes first in a pair.
#include <cstdint>
#include <vector>

#include "gacha_physics/collision/broadphase/BroadPhase.hpp"
#include "gacha_physics/collision/broadphase/selectivesweep/AABBEdge.hpp"

namespace gacha_physics::collision::broadphase::selectivesweep {

class BroadPhaseSelectiveSweep final : public BroadPhase {
 public:
  static constexpr std::size_t kInitialCapacity = 1024;

  explicit BroadPhaseSelectiveSweep(dynamics::ContactManager& contactManager);

  // Also refuses, with "Internal Error" and before any change, a box whose
  // bounds are not finite: its edges could not be ordered.
  void addAABB(AABB& box) override;
  void removeAABB(AABB& box) override;
  void detectNewPairs() override;

  // Stable insertion sort of slots 0 to numEdges - 1 by val; leaves the
  // edges' index alone. A NaN (from a pose broken after the box was added)
  // sorts as +infinity, so that it cannot stop the sort halfway.
  void sort(std::vector<AABBEdge*>& axis) noexcept;

  std::vector<AABBEdge*> axisX;
  std::vector<AABBEdge*> axisY;
  std::int32_t numEdges = 0;
  std::vector<AABB*> activeAABBs;

 private:
  void sweep(const std::vector<AABBEdge*>& axis);
};

}  // namespace gacha_physics::collision::broadphase::selectivesweep
