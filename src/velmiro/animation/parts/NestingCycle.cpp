/*
 * Searches depth-first with an explicit stack of nodes, which is also the current path, and stops
 * at the first edge leading back into it.
 */
#include "velmiro/animation/parts/NestingCycle.hpp"

#include <algorithm>

namespace velmiro::animation::parts {

std::vector<std::size_t> NestingCycle::find(const std::vector<std::vector<std::size_t>>& next) {
  const std::size_t count = next.size();
  // 0 unseen, 1 on the current path, 2 done.
  std::vector<char> state(count, 0);
  struct Step {
    std::size_t node;
    std::size_t next;
  };
  std::vector<Step> stack;
  for (std::size_t root = 0; root < count; ++root) {
    if (state[root] != 0) continue;
    state[root] = 1;
    stack.push_back({root, 0});
    while (!stack.empty()) {
      Step& top = stack.back();
      // With its successors exhausted, a node is done and is not entered again from another path.
      if (top.next == next[top.node].size()) {
        state[top.node] = 2;
        stack.pop_back();
        continue;
      }
      // The position advances before the push below, which may move the stack's storage and
      // invalidate top.
      const std::size_t to = next[top.node][top.next++];
      if (to >= count || state[to] == 2) continue;
      // With path 0, 1, 2 and successor 1, the copy starts at 1 and gives 1, 2, 1.
      if (state[to] == 1) {
        std::vector<std::size_t> cycle;
        const auto from = std::find_if(stack.begin(), stack.end(), [to](const Step& s) { return s.node == to; });
        for (auto it = from; it != stack.end(); ++it) cycle.push_back(it->node);
        cycle.push_back(to);
        return cycle;
      }
      state[to] = 1;
      stack.push_back({to, 0});
    }
  }
  return {};
}

}  // namespace velmiro::animation::parts
