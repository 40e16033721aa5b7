/*
 * Reads a movie layout's parts and its own timeline, and lists the timelines of both.
 */
#include "velmiro/animation/parts/MovieAnimationSource.hpp"

#include <utility>

#include "velmiro/animation/parts/LayoutMembers.hpp"
#include "velmiro/animation/parts/LayoutWhere.hpp"

namespace velmiro::animation::parts {

MovieAnimationSource::MovieAnimationSource(std::string path, const ValueTree& layout) : parts(std::move(path), layout) {
  // The path comes from parts, since the argument was moved from. top stays a local because at
  // points to it.
  const LayoutWhere top = LayoutWhere::root(parts.path, {});
  const LayoutWhere at = top.member("l");
  timeline = std::make_shared<::velmiro::timeline::PlayheadTimeline>(LayoutMembers::member(layout, "l", top), at);
}

void MovieAnimationSource::getAllTimelines(Timelines& list) const {
  list.push_back(timeline);
  parts.getAllTimelines(list);
}

}  // namespace velmiro::animation::parts
