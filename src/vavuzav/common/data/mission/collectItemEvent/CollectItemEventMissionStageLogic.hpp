#pragma once
// A stage of a collect-item event mission: the common stage and the order
// in which it is shown as a featured item, when it is one.
#include <memory>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/mission/common/MissionStageLogicImpl.hpp"

namespace vavuzav::common::data::mission::collectItemEvent {

class CollectItemEventMissionStageLogic final : public common::MissionStageLogicImpl {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.mission.collectItemEvent.CollectItemEventMissionStageLogic";

  CollectItemEventMissionStageLogic(std::weak_ptr<const common::MissionLogic> missionLogic, double progress,
                                    lang::Int stageId, common::MissionRewardValues values,
                                    std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
                                    lang::Option<lang::Int> displayOrderAsFeaturedItem)
      : MissionStageLogicImpl(std::move(missionLogic), progress, stageId, std::move(values),
                              std::move(missionNameTemplate)),
        displayOrderAsFeaturedItem(displayOrderAsFeaturedItem) {}

  lang::Option<lang::Int> getdisplayOrderAsFeaturedItem() const { return displayOrderAsFeaturedItem; }

  lang::Option<lang::Int> displayOrderAsFeaturedItem;
};

}  // namespace vavuzav::common::data::mission::collectItemEvent
