#pragma once
// A closed period [startTime, endTime] at whole-second precision: both ends
// are cut to whole seconds and both belong to the range, so an instant in
// the last second still counts as within.
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::time {

class TimeRange {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.time.TimeRange";

  // Raises ClientError 2044 when the cut end lies before the cut start.
  explicit TimeRange(AppTime start = AppTime(), AppTime end = AppTime());

  AppTime startTime() const noexcept { return start_; }
  AppTime endTime() const noexcept { return end_; }

  bool isWithin(AppTime t) const;
  // Ranges sharing only an end point overlap.
  bool isOverlap(const TimeRange& other) const noexcept;
  // Not overlapping, and the later one starting at most one second after
  // the earlier one ends.
  bool isSequence(const TimeRange& other) const noexcept;
  bool isInclude(const TimeRange& other) const noexcept;
  // From the earlier start to the later end; ClientError 2045 unless the
  // ranges overlap or follow each other.
  TimeRange join(const TimeRange& other) const;
  // From the later start to the earlier end; ClientError 2045 unless the
  // ranges overlap.
  TimeRange getOverlapTimeRange(const TimeRange& other) const;
  // The parts of this range that other does not cover; they share their
  // boundary instants with other.
  std::vector<TimeRange> getExclusiveRange(const TimeRange& other) const;
  bool equals(const TimeRange& other) const noexcept { return start_ == other.start_ && end_ == other.end_; }
  bool operator==(const TimeRange& other) const noexcept { return equals(other); }
  // "<start> - <end>" as server-zone time strings.
  std::string toString() const;

  // The ranges and one more merged into a sorted list of ranges no two of
  // which overlap or follow each other. The given list is not changed.
  static std::vector<TimeRange> merge(const std::vector<TimeRange>& ranges, const TimeRange& range);
  // By start, then by end, ascending: -1, 0 or 1 from the sign of the
  // difference (never cut to 32 bits, so any distance orders correctly).
  static lang::Int sortStartEndAsc(const TimeRange& a, const TimeRange& b) noexcept;

 private:
  AppTime start_;
  AppTime end_;
};

}  // namespace vavuzav::common::time
