#pragma once
// Mission identities from and to the server's category-less integers.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/mission/common/MissionCategory.hpp"
#include "vavuzav/common/data/mission/id/AnyMissionId.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"

namespace vavuzav::common::data::mission::id {

struct MissionIdKindTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.id.MissionIdKindTools";

  // Category 1 Regular ... 5 Degree carrying the id; any other category
  // gives none (MissionCategoryTools::fromInt is the validating reading).
  static lang::Option<MissionIdKind> fromCategoryAndAnyId(common::MissionCategory category, AnyMissionId id);
  // The constructor's index plus one.
  static common::MissionCategory toCategory(const MissionIdKind& kind);
  static AnyMissionId toAnyId(const MissionIdKind& kind);
};

}  // namespace vavuzav::common::data::mission::id
