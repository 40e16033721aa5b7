#pragma once
// What both engines' selective sweeps do alike in one pass over their two
// sorted edge arrays: every edge learns its slot, and each axis counts the
// pairs of boxes whose widened intervals overlap there (at a start edge the
// intervals open so far are added to the axis's total, then one more is
// open; an end edge closes one). `atStartX` sees every box's start edge on
// x once.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace physics::common {

struct OverlapTotals {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

template <class Edge, class F>
OverlapTotals indexEdgesAndCountOverlaps(const std::vector<Edge*>& axisX, const std::vector<Edge*>& axisY,
                                         std::int32_t numEdges, F atStartX) {
  OverlapTotals totals;
  std::int64_t openX = 0;
  std::int64_t openY = 0;
  for (std::int32_t i = 0; i < numEdges; ++i) {
    Edge* ex = axisX[static_cast<std::size_t>(i)];
    Edge* ey = axisY[static_cast<std::size_t>(i)];
    ex->index = i;
    ey->index = i;
    if (ex->end) {
      --openX;
    } else {
      totals.x += openX;
      ++openX;
      atStartX(*ex);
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

}  // namespace physics::common
