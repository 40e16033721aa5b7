/*
 * Turns the clips' instance counts into a graph and refuses the layout if that graph has a cycle.
 * A clip points to another when its count for it is above zero, NestingCycle searches those links,
 * and the clips it gives become the error text.
 */
#include "velmiro/movie/MovieNesting.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "lang/NumberText.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"
#include "velmiro/animation/parts/NestingCycle.hpp"

namespace velmiro::movie {

namespace {

std::string clipName(std::size_t index) { return "m[" + lang::intToText(static_cast<std::int64_t>(index)) + "]"; }

}  // namespace

void MovieNesting::refuseCycles(std::string_view path, std::span<const MovieSource> clips) {
  std::vector<std::vector<std::size_t>> made(clips.size());
  for (std::size_t k = 0; k < clips.size(); ++k) {
    const std::vector<lang::Int>& counts = clips[k].movieMaxNumbers;
    // Position j in the counts stands for clip j, so counts of 0, 2 on clip 0 link it to clip 1
    // alone.
    for (std::size_t j = 0; j < counts.size() && j < clips.size(); ++j) {
      if (counts[j] > 0) made[k].push_back(j);
    }
  }
  const std::vector<std::size_t> cycle = animation::parts::NestingCycle::find(made);
  if (cycle.empty()) return;
  std::string text;
  for (std::size_t i = 0; i < cycle.size(); ++i) text += (i > 0 ? " > " : "") + clipName(cycle[i]);
  animation::parts::LayoutWhere::root(path, clipName(cycle.front()))
      .fail("the movie clip makes an instance of itself through its instance counts: " + text);
}

}  // namespace velmiro::movie
