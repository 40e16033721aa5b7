/*
 * Builds closed time ranges and does set arithmetic on them: containment tests, union,
 * intersection, difference and merging of a list. The constructor orders and cuts the ends, and
 * the operations that yield a new range go through it, so the comparisons can rely on start_ <=
 * end_. isOverlap and isSequence decide which ranges may be combined.
 */
#include "vavuzav/common/time/TimeRange.hpp"

#include <algorithm>

#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::time {

namespace {

std::string serverText(AppTime t) { return AppTime::toJapanStandardTimeString(t).value; }

lang::Int sign(double d) noexcept { return d > 0 ? 1 : (d < 0 ? -1 : 0); }

}  // namespace

TimeRange::TimeRange(AppTime start, AppTime end)
    : start_(AppTime::toSecondsAccuracy(start)), end_(AppTime::toSecondsAccuracy(end)) {
  // The check sees the cut values, so an end slightly before the start passes when both fall in
  // the same second.
  if (end_ < start_)
    throw error::ClientError(
        2044, "startTime(" + serverText(start_) + ")はendTime(" + serverText(end_) + ")以前である必要があります。");
}

bool TimeRange::isWithin(AppTime t) const {
  const AppTime cut = AppTime::toSecondsAccuracy(t);
  return start_ <= cut && cut <= end_;
}

bool TimeRange::isOverlap(const TimeRange& other) const noexcept {
  return !(other.end_ < start_ || end_ < other.start_);
}

bool TimeRange::isSequence(const TimeRange& other) const noexcept {
  if (isOverlap(other)) return false;
  // With inclusive whole-second ends, 10:00:00-10:00:59 and 10:01:00-10:02:00 leave no second
  // between them, hence the 1000 ms allowance.
  if (start_ < other.start_) return other.start_.ms() <= end_.ms() + 1000;
  return start_.ms() <= other.end_.ms() + 1000;
}

bool TimeRange::isInclude(const TimeRange& other) const noexcept {
  return start_ <= other.start_ && other.end_ <= end_;
}

TimeRange TimeRange::join(const TimeRange& other) const {
  if (!isOverlap(other) && !isSequence(other))
    throw error::ClientError(2045, "日期范围的结合只能在重叠或连续的范围内进行。");
  return TimeRange(std::min(start_, other.start_), std::max(end_, other.end_));
}

TimeRange TimeRange::getOverlapTimeRange(const TimeRange& other) const {
  if (!isOverlap(other)) throw error::ClientError(2045, "在未重复的日期范围内无法获取重复范围。");
  return TimeRange(std::max(start_, other.start_), std::min(end_, other.end_));
}

std::vector<TimeRange> TimeRange::getExclusiveRange(const TimeRange& other) const {
  if (!isOverlap(other)) return {*this};
  if (other.isInclude(*this)) return {};
  // Here other overlaps without covering this range, so starting at or before start_ means it ends
  // before end_ and just the tail remains.
  if (other.start_ <= start_) return {TimeRange(other.end_, end_)};
  if (end_ <= other.end_) return {TimeRange(start_, other.start_)};
  return {TimeRange(start_, other.start_), TimeRange(other.end_, end_)};
}

std::string TimeRange::toString() const { return serverText(start_) + " - " + serverText(end_); }

lang::Int TimeRange::sortStartEndAsc(const TimeRange& a, const TimeRange& b) noexcept {
  const lang::Int byStart = sign(a.start_.ms() - b.start_.ms());
  return byStart != 0 ? byStart : sign(a.end_.ms() - b.end_.ms());
}

std::vector<TimeRange> TimeRange::merge(const std::vector<TimeRange>& ranges, const TimeRange& range) {
  std::vector<TimeRange> sorted = ranges;
  sorted.push_back(range);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TimeRange& a, const TimeRange& b) { return sortStartEndAsc(a, b) < 0; });
  std::vector<TimeRange> result;
  // front() is valid even for an empty list, because range was appended.
  TimeRange current = sorted.front();
  // Sorting by start lets one pass suffice: 1-3 s, 2-5 s and 9-10 s give 1-5, then 9-10 as a new
  // run.
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    if (current.isOverlap(sorted[i]) || current.isSequence(sorted[i])) {
      current = current.join(sorted[i]);
    } else {
      result.push_back(current);
      current = sorted[i];
    }
  }
  result.push_back(current);
  return result;
}

}  // namespace vavuzav::common::time
