#pragma once
// Stage reward identities: from the server's pairs, to the mission and the
// stage, and their display order (Daily, Event, Regular, CollectItemEvent,
// Degree, each by ascending reward id).
#include <cstdint>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/mission/common/MissionCategory.hpp"
#include "vavuzav/common/data/mission/id/AnyMissionRewardId.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"
#include "vavuzav/common/data/mission/id/MissionRewardIdKind.hpp"
#include "vavuzav/remote/common/mission/CommonResponseMissionInfoFwd.hpp"

namespace vavuzav::common::data::mission::id {

struct MissionRewardIdKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.id.MissionRewardIdKindTools";

  static lang::Option<MissionRewardIdKind> fromMissionInfo(const remote::common::mission::CommonResponseMissionInfo& info);
  // Any category outside 1 to 5 gives none.
  static lang::Option<MissionRewardIdKind> fromCategoryAndRewardId(common::MissionCategory category,
                                                                   AnyMissionRewardId id);
  static MissionIdKind toMissionIdKind(const MissionRewardIdKind& kind);
  static lang::Int getStage(const MissionRewardIdKind& kind);
  // The reward id plus its category's offset, in 32 bits as stored.
  static lang::Int getSortKey(const MissionRewardIdKind& kind);
  // Negative when a sorts first. The keys are compared, not subtracted: two
  // keys far apart would wrap the difference and turn the order round.
  static lang::Int sort(const MissionRewardIdKind& a, const MissionRewardIdKind& b);
  // The same order as a strict "less", for std::sort.
  static bool less(const MissionRewardIdKind& a, const MissionRewardIdKind& b) { return sort(a, b) < 0; }

  // The carried composite id.
  static lang::Int rewardId(const MissionRewardIdKind& kind);
  static lang::Int missionPart(lang::Int rewardId);
  static lang::Int stagePart(lang::Int rewardId);
};

}  // namespace vavuzav::common::data::mission::id
