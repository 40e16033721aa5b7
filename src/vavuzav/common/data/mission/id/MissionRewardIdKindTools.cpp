/*
 * Takes composite reward ids apart into mission and stage, types them by category and orders them
 * for display. Everything rests on missionPart and stagePart, which undo the packing of
 * MissionRewardMultipliedIdTools, and on the constructor index, which picks both the mission
 * identity and the sort offset.
 */
#include "vavuzav/common/data/mission/id/MissionRewardIdKindTools.hpp"

#include <array>

#include "vavuzav/common/data/mission/id/MissionRewardMultipliedIdTools.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/remote/common/mission/CommonResponseMissionInfo.hpp"

namespace vavuzav::common::data::mission::id {

namespace {

// By constructor index: Regular, Daily, Event, CollectItemEvent, Degree.
constexpr std::array<lang::Int, 5> kSortOffsets{200'000'000, 0, 100'000'000, 300'000'000, 400'000'000};

}  // namespace

lang::Option<MissionRewardIdKind> MissionRewardIdKindTools::fromMissionInfo(
    const remote::common::mission::CommonResponseMissionInfo& info) {
  return fromCategoryAndRewardId(info.mission_category_id, info.mission_reward_id);
}

lang::Option<MissionRewardIdKind> MissionRewardIdKindTools::fromCategoryAndRewardId(common::MissionCategory category,
                                                                                    AnyMissionRewardId id) {
  // The id is split and packed again before the category is looked at: 12003 becomes 12 and 3,
  // then 12003.
  const lang::Int n =
      MissionRewardMultipliedIdTools::create(missionPart(id.value), stagePart(id.value));
  switch (category.value) {
    case 1: return lang::Some(MissionRewardIdKind(MissionRewardIdKind::Regular{{n}}));
    case 2: return lang::Some(MissionRewardIdKind(MissionRewardIdKind::Daily{{n}}));
    case 3: return lang::Some(MissionRewardIdKind(MissionRewardIdKind::Event{{n}}));
    case 4: return lang::Some(MissionRewardIdKind(MissionRewardIdKind::CollectItemEvent{{n}}));
    case 5: return lang::Some(MissionRewardIdKind(MissionRewardIdKind::Degree{{n}}));
    default: return lang::None;
  }
}

MissionIdKind MissionRewardIdKindTools::toMissionIdKind(const MissionRewardIdKind& kind) {
  const lang::Int mission = missionPart(rewardId(kind));
  switch (kind.index()) {
    case 0: return MissionIdKind::Regular{{mission}};
    case 1: return MissionIdKind::Daily{{mission}};
    case 2: return MissionIdKind::Event{{mission}};
    case 3: return MissionIdKind::CollectItemEvent{{mission}};
    // Index 4, Degree, lands here; a new alternative would too unless it gets its own case.
    default: return MissionIdKind::Degree{{mission}};
  }
}

lang::Int MissionRewardIdKindTools::getStage(const MissionRewardIdKind& kind) { return stagePart(rewardId(kind)); }

lang::Int MissionRewardIdKindTools::getSortKey(const MissionRewardIdKind& kind) {
  // Daily 12003 keeps 12003, while Regular 12003 becomes 200,012,003. Categories stay apart as
  // long as reward ids lie between 0 and 99,999,999, the gap between neighbouring offsets.
  return lang::wrapAdd(rewardId(kind), kSortOffsets[kind.index()]);
}

lang::Int MissionRewardIdKindTools::sort(const MissionRewardIdKind& a, const MissionRewardIdKind& b) {
  const lang::Int ka = getSortKey(a);
  const lang::Int kb = getSortKey(b);
  // Equal keys give 0, so less is false both ways round, as std::sort requires.
  return ka < kb ? -1 : (ka > kb ? 1 : 0);
}

lang::Int MissionRewardIdKindTools::rewardId(const MissionRewardIdKind& kind) {
  return kind.visit([](const auto& c) { return c.value.value; });
}

lang::Int MissionRewardIdKindTools::missionPart(lang::Int rewardId) {
  // Dividing as a double and flooring rounds down, not toward zero: 12003 gives 12.003 and so
  // mission 12.
  return math::tolerantFloor(static_cast<double>(rewardId) / MissionRewardMultipliedIdTools::STAGE_RADIX);
}

// The remainder takes the sign of the id.
lang::Int MissionRewardIdKindTools::stagePart(lang::Int rewardId) {
  // For 12003 this leaves stage 3.
  return rewardId % MissionRewardMultipliedIdTools::STAGE_RADIX;
}

}  // namespace vavuzav::common::data::mission::id
