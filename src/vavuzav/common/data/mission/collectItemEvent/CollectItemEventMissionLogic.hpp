#pragma once
// A mission of a collect-item event: the common mission, its phase (0 when
// the row has none) and its stages also in table order, from which the
// featured ones are taken.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/mission/collectItemEvent/CollectItemEventMissionStageLogic.hpp"
#include "vavuzav/common/data/mission/common/MissionLogicImpl.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::mission::collectItemEvent {

class CollectItemEventMissionLogic final : public common::MissionLogicImpl {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.mission.collectItemEvent.CollectItemEventMissionLogic";

  static std::shared_ptr<CollectItemEventMissionLogic> create(
      lang::Int missionId, double progress, std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
      const master::runtime::ILogicAssetContainer& logicAssets);

  CollectItemEventMissionLogic(lang::Int missionId, common::MissionValues values, lang::Int phase, double progress);

  // In table order, those with a featured-item order; not sorted by it.
  std::vector<std::shared_ptr<CollectItemEventMissionStageLogic>> getFeaturedItemMissionStages() const;

  lang::Int phase;
  std::vector<std::shared_ptr<CollectItemEventMissionStageLogic>> stages;
};

}  // namespace vavuzav::common::data::mission::collectItemEvent
