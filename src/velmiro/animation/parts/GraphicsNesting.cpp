/*
 * Collects, for each graphic, the sorted indices of the graphics its states name, and hands these
 * lists to a cycle search. A cycle or an index outside the layout ends in an error that names the
 * graphic concerned. The graphics must be fully expanded first, because the links are read from
 * their finished state chains.
 */
#include "velmiro/animation/parts/GraphicsNesting.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "lang/NumberText.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"
#include "velmiro/animation/parts/NestingCycle.hpp"
#include "velmiro/animation/parts/PartStateKind.hpp"

namespace velmiro::animation::parts {

namespace {

std::string graphicName(std::size_t index) { return "g[" + lang::intToText(static_cast<std::int64_t>(index)) + "]"; }

// The graphics a graphic's Graphics states name. Chains share their tails,
// so a walk stops at the first state already seen: each state is read once.
std::vector<std::size_t> nestedOf(const GraphicsSource& source, std::size_t self, std::size_t count,
                                  std::string_view path) {
  std::vector<std::size_t> out;
  std::unordered_set<const PartState*> seen;
  for (const Ref<PartState>& head : source.frames()) {
    for (const PartState* s = head.get(); s != nullptr && seen.insert(s).second; s = s->next().get()) {
      if (s->get_kind() != PartStateKind::Graphics) continue;
      // A negative id would become a huge size_t, so the single range test below refuses it too.
      const auto id = static_cast<std::size_t>(s->get_id());
      if (id >= count) {
        LayoutWhere::root(path, graphicName(self))
            .fail("a nested graphic " + lang::intToText(static_cast<std::int64_t>(id)) + " is not in g");
      }
      out.push_back(id);
    }
  }
  // Sorting brings equal indices together, which std::unique needs to drop repeats.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace

void GraphicsNesting::refuseCycles(std::string_view path, std::span<const GraphicsSource* const> graphics) {
  const std::size_t count = graphics.size();
  std::vector<std::vector<std::size_t>> nested(count);
  for (std::size_t g = 0; g < count; ++g) {
    // A null entry keeps its place with an empty list, so positions in nested still match indices
    // in g.
    if (graphics[g] != nullptr) nested[g] = nestedOf(*graphics[g], g, count, path);
  }
  const std::vector<std::size_t> cycle = NestingCycle::find(nested);
  if (cycle.empty()) return;
  std::string text;
  // Indices 2 and 5 give "g[2] > g[5]".
  for (std::size_t i = 0; i < cycle.size(); ++i) text += (i > 0 ? " > " : "") + graphicName(cycle[i]);
  LayoutWhere::root(path, graphicName(cycle.front()))
      .fail("the graphic shows itself through its nested graphics: " + text);
}

}  // namespace velmiro::animation::parts
