#pragma once
// A named marker of a timeline (a circle, point, rectangle or matrix track)
// as read: its path and its keyframes, meant in ascending `begin`.
#include <string>
#include <vector>

#include "velmiro/timeline/TimelineMarkerKey.hpp"

namespace velmiro::timeline {

struct TimelineMarker {
  std::string path;
  std::vector<TimelineMarkerKey> frames;
};

}  // namespace velmiro::timeline
