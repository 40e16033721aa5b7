#pragma once
// A keyframe of a timeline marker: from `begin` on, until the next
// keyframe, the marker holds `data`. The data is the value-tree node of the
// file, kept shared and immutable and handed out unchanged: scene code
// reads its layout.
#include <memory>

#include "lang/Int.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace velmiro::timeline {

struct TimelineMarkerKey {
  lang::Int begin = 0;
  std::shared_ptr<const vavuzav::registry::ValueTree> data;
};

}  // namespace velmiro::timeline
