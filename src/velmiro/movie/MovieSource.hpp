#pragma once
// The source of one movie clip of a parts layout (an entry of its `m`): a
// graphic made of the clip's own segments `s` over its frame count `o`,
// with the layout's shared tables, plus the clip's timeline `t` (made to
// loop back to frame 1 after its last frame unless a code stands there),
// its instance counts `i` (per image of the layout) and `m` (per movie
// clip of the layout) as read, and its path `p`. Read-only once made and
// shared by every animation of the layout.
//
// The record's members are read with their types checked; the layout
// reader checks the counts against the layout's lists.
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/ExpansionBudget.hpp"
#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/LayoutTables.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace velmiro::movie {

class MovieSource final : public animation::parts::GraphicsSource {
 public:
  using ValueTree = vavuzav::registry::ValueTree;
  using LayoutWhere = animation::parts::LayoutWhere;

  // record: where the record stands ("m[2]"), for errors; budget: the
  // layout's frame steps left.
  MovieSource(const ValueTree& record, const animation::parts::MatrixTable& matrices,
              const animation::parts::CustomTweenTable& customTweens, const ValueTree& graphicsList,
              const LayoutWhere& where, animation::parts::ExpansionBudget& budget);
  // A clip with a budget of its own.
  MovieSource(const ValueTree& record, const animation::parts::MatrixTable& matrices,
              const animation::parts::CustomTweenTable& customTweens, const ValueTree& graphicsList,
              const LayoutWhere& where);

  std::shared_ptr<::velmiro::timeline::PlayheadTimeline> timeline;
  std::vector<lang::Int> imageMaxNumbers;
  std::vector<lang::Int> movieMaxNumbers;
  std::string path;

 private:
  void readOwn(const ValueTree& record, const LayoutWhere& where);
};

}  // namespace velmiro::movie
