#pragma once
// A movie layout read into its source: the parts layout it is (`parts`),
// then its own timeline `l`, which is not made to loop.
#include <memory>
#include <string>

#include "vavuzav/registry/ValueTree.hpp"
#include "velmiro/animation/parts/PartsAnimationSource.hpp"
#include "velmiro/timeline/PlayheadTimeline.hpp"

namespace velmiro::animation::parts {

class MovieAnimationSource {
 public:
  using ValueTree = vavuzav::registry::ValueTree;
  using Timelines = PartsAnimationSource::Timelines;

  MovieAnimationSource(std::string path, const ValueTree& layout);

  // Appends its own timeline, then those of its clips in the order of `m`.
  void getAllTimelines(Timelines& list) const;

  PartsAnimationSource parts;
  std::shared_ptr<::velmiro::timeline::PlayheadTimeline> timeline;
};

}  // namespace velmiro::animation::parts
