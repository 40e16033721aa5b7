#pragma once
// What the mission names need of the event repository: the name of the
// one event a quest range names, as the event repository finds it by
// range.
#include <string>
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"

namespace vavuzav::common::data::mission::common {

class EventRepositoryForMissionNameTemplate {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.mission.common.EventRepositoryForMissionNameTemplate";
  virtual ~EventRepositoryForMissionNameTemplate() = default;

  // The name of the range's event; none for a range that names no single
  // event (main, ex, boss battles, practice, the combined kinds). A range
  // over every event of a kind fails with the repository's ClientError 2750.
  virtual lang::Option<std::string> getEventNameFromRange(const quest::id::QuestRangeReferenceIdKind& range) = 0;
};

}  // namespace vavuzav::common::data::mission::common
