#pragma once
// Missions built anew for an identity and a progress value, over the
// logic asset container and one name template. It keeps no mission.
#include <memory>
#include <string_view>

#include "vavuzav/common/data/mission/collectItemEvent/CollectItemEventMissionLogic.hpp"
#include "vavuzav/common/data/mission/common/MissionLogic.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::context::global {
class GlobalLogicForSection;
}

namespace vavuzav::common::data::mission::common {
class MissionNameTemplate;
}

namespace vavuzav::common::data::mission::repository {

class MissionRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mission.repository.MissionRepository";

  // The logic asset container is the facade's at construction.
  MissionRepository(std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
                    context::global::GlobalLogicForSection& globalLogic);
  MissionRepository(std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
                    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::shared_ptr<common::MissionLogic> getMission(const id::MissionIdKind& kind, double progress) const;
  std::shared_ptr<collectItemEvent::CollectItemEventMissionLogic> getCollectItemEventMission(lang::Int id,
                                                                                             double progress) const;

  std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::mission::repository
