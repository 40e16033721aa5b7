#pragma once
// The first cycle of a nesting graph, for the layout reader's checks that
// nothing of a layout contains itself again (graphics through their nested
// graphics, movie clips through their instance counts): node k's
// successors are next[k]. Depth-first from node 0 on, without recursion.
#include <cstddef>
#include <vector>

namespace velmiro::animation::parts {

class NestingCycle {
 public:
  // The nodes of the first cycle met, in order, the first repeated at the
  // end ("1, 2, 1"; "1, 1" for a node that is its own successor); empty
  // when there is none.
  static std::vector<std::size_t> find(const std::vector<std::vector<std::size_t>>& next);
};

}  // namespace velmiro::animation::parts
