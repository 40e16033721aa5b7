/*
 * Reads one clip record in two stages: the base class expands the segments and frame count, then
 * readOwn fills in the timeline, instance counts and path. Both constructors do the same work and
 * differ only in whether the caller's budget is handed to the base.
 */
#include "velmiro/movie/MovieSource.hpp"

#include "velmiro/animation/parts/LayoutMembers.hpp"

namespace velmiro::movie {

using animation::parts::LayoutMembers;

namespace {

const vavuzav::registry::ValueTree& segmentsOf(const vavuzav::registry::ValueTree& record,
                                               const animation::parts::LayoutWhere& where) {
  return LayoutMembers::member(record, "s", where);
}

}  // namespace

MovieSource::MovieSource(const ValueTree& record, const animation::parts::MatrixTable& matrices,
                         const animation::parts::CustomTweenTable& customTweens, const ValueTree& graphicsList,
                         const LayoutWhere& where, animation::parts::ExpansionBudget& budget)
    : GraphicsSource(segmentsOf(record, where), LayoutMembers::int32Member(record, "o", where), matrices, customTweens,
                     graphicsList, where, budget) {
  readOwn(record, where);
}

MovieSource::MovieSource(const ValueTree& record, const animation::parts::MatrixTable& matrices,
                         const animation::parts::CustomTweenTable& customTweens, const ValueTree& graphicsList,
                         const LayoutWhere& where)
    : GraphicsSource(segmentsOf(record, where), LayoutMembers::int32Member(record, "o", where), matrices, customTweens,
                     graphicsList, where) {
  readOwn(record, where);
}

// Runs in the constructor body, so the graphic is already complete when the clip's own members are
// read. Each nested position is given its own place, so that an error inside a list names that
// list and not just the record.
void MovieSource::readOwn(const ValueTree& record, const LayoutWhere& where) {
  const LayoutWhere timelineAt = where.member("t");
  // The playheads of this clip's slots share this one timeline object, so its looping is settled
  // here, before a playhead can hold it.
  timeline =
      std::make_shared<::velmiro::timeline::PlayheadTimeline>(LayoutMembers::member(record, "t", where), timelineAt);
  // Only clip timelines loop; a movie layout's own does not.
  timeline->loopOnEnd();
  const LayoutWhere imagesAt = where.member("i");
  imageMaxNumbers = LayoutMembers::int32Array(LayoutMembers::member(record, "i", where), imagesAt);
  const LayoutWhere moviesAt = where.member("m");
  movieMaxNumbers = LayoutMembers::int32Array(LayoutMembers::member(record, "m", where), moviesAt);
  path = LayoutMembers::textMember(record, "p", where);
}

}  // namespace velmiro::movie
