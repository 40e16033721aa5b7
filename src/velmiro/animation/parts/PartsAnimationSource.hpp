#pragma once
// A parts layout read into its source once, at load time: the default
// scale `s`, the instance counts `a` (per image) and `o` (per movie clip),
// the interned matrix table `t` and the custom tweens `c` (shared by every
// graphic and clip, not kept), the images `i`, the movie clips `m` (built
// before the graphics) and the graphics `g`, entry 0 the animation itself.
// Members are read in that order with their types checked; every graphic
// and clip expands all its frames at once, charged to one frame-step
// budget for the layout. Read-only afterwards, shared by any number of
// animations.
//
// A layout is refused at read, with a plain-text error naming its path and
// the member (lang::TextError), when a count is negative, when `a` is not
// one count per image or `o` one per clip, when a clip's `i` or `m` is not
// one count per image or clip of the layout, when a clip makes an instance
// of itself through the counts, or when a graphic shows itself through its
// nested graphics.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/ExpansionBudget.hpp"
#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/LayoutImage.hpp"
#include "velmiro/animation/parts/LayoutTables.hpp"
#include "velmiro/movie/MovieSource.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace velmiro::animation::parts {

class PartsAnimationSource {
 public:
  using ValueTree = vavuzav::registry::ValueTree;
  using Timelines = std::vector<std::shared_ptr<::velmiro::timeline::PlayheadTimeline>>;

  PartsAnimationSource(std::string path, const ValueTree& layout);
  PartsAnimationSource(const PartsAnimationSource&) = delete;
  PartsAnimationSource& operator=(const PartsAnimationSource&) = delete;
  PartsAnimationSource(PartsAnimationSource&&) noexcept = default;
  PartsAnimationSource& operator=(PartsAnimationSource&&) noexcept = default;

  // The matrix table of `t`: each entry's six members (missing ones 0) cut
  // toward zero and interned.
  static MatrixTable parseMatrix(const ValueTree& layout, std::string_view path);
  static CustomTweenTable parseCustomTweens(const ValueTree& layout, std::string_view path);
  void parseMovieClips(const ValueTree& layout, const MatrixTable& matrices, const CustomTweenTable& customTweens,
                       ExpansionBudget& budget);
  void parseGraphics(const ValueTree& layout, const MatrixTable& matrices, const CustomTweenTable& customTweens,
                     ExpansionBudget& budget);

  // Appends every clip's timeline, in the order of `m`.
  void getAllTimelines(Timelines& list) const;

  std::string path;
  double defaultScale = 1;
  std::vector<lang::Int> imageMaxNumbers;
  std::vector<lang::Int> movieMaxNumbers;
  std::vector<LayoutImage> images;
  std::vector<movie::MovieSource> movieClips;
  std::vector<GraphicsSource> graphics;
};

}  // namespace velmiro::animation::parts
