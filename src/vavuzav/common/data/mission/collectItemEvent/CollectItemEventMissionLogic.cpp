/*
 * Assembles a collect-item event mission from its master rows. create reads the mission row and
 * its stage rows, narrows both to the shared mission structures, makes the mission and then
 * attaches the stages. The same stage objects end up in two lists: stages keeps the order in which
 * the rows were read, and the base class keeps one sorted by number. The constructor fills neither
 * list, so a mission made without create has no stages.
 */
#include "vavuzav/common/data/mission/collectItemEvent/CollectItemEventMissionLogic.hpp"

#include <utility>

#include "vavuzav/common/data/mission/common/MissionRows.hpp"
#include "vavuzav/common/data/mission/common/MissionTables.hpp"

namespace vavuzav::common::data::mission::collectItemEvent {

namespace {

// The initialization goes by position, so the order here must follow the member order of
// MissionValues; two swapped columns of the same type would still compile. The phase is left out,
// as create passes it on its own.
common::MissionValues commonRow(const CollectItemEventMissionValues& v) {
  return common::MissionValues{v.name,          v.is_repeat,         v.is_hidden_mission, v.quest_rank_id,
                               v.quest_kind,    v.item_id,           v.equipment_id,      v.mission_pattern,
                               v.display_tags,  v.show_start_time,   v.show_end_time,     v.enable_start_time,
                               v.enable_end_time};
}

common::MissionRewardValues commonStageRow(const CollectItemEventMissionRewardValues& v) {
  return common::MissionRewardValues{v.reward1_kind, v.reward2_kind, v.reward3_kind, v.target_progress,
                                     v.image_asset_path};
}

}  // namespace

std::shared_ptr<CollectItemEventMissionLogic> CollectItemEventMissionLogic::create(
    lang::Int missionId, double progress, std::shared_ptr<const common::MissionNameTemplate> missionNameTemplate,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  auto rows = common::readMissionRows<common::CollectItemEventMissionTable, common::CollectItemEventMissionRewardTable,
                                      CollectItemEventMissionValues, CollectItemEventMissionRewardValues>(
      missionId, logicAssets);
  auto mission = std::make_shared<CollectItemEventMissionLogic>(missionId, commonRow(rows.values),
                                                                rows.values.phase.getOr(0), progress);
  // The stages get a weak reference, since a shared one would form a cycle with the mission's
  // lists and neither side would be freed.
  const std::weak_ptr<const common::MissionLogic> self = mission;
  std::vector<std::shared_ptr<common::MissionStageLogic>> all;
  for (const auto& [stage, row] : rows.stages) {
    auto s = std::make_shared<CollectItemEventMissionStageLogic>(self, progress, stage, commonStageRow(row),
                                                                 missionNameTemplate,
                                                                 row.display_order_as_featured_item);
    // Copied here first, because the next line moves s away.
    mission->stages.push_back(s);
    all.push_back(std::move(s));
  }
  mission->keepSorted(std::move(all));
  return mission;
}

CollectItemEventMissionLogic::CollectItemEventMissionLogic(lang::Int missionId, common::MissionValues values,
                                                           lang::Int phase, double progress)
    : MissionLogicImpl(id::MissionIdKind::CollectItemEvent{{missionId}}, "CollectItemEventMissionLogic",
                       std::move(values), progress),
      phase(phase) {}

std::vector<std::shared_ptr<CollectItemEventMissionStageLogic>>
CollectItemEventMissionLogic::getFeaturedItemMissionStages() const {
  std::vector<std::shared_ptr<CollectItemEventMissionStageLogic>> featured;
  // Checks presence only: orders 2, none, 1 give the first and third stage in that sequence.
  for (const auto& s : stages)
    if (s->displayOrderAsFeaturedItem.isSome()) featured.push_back(s);
  return featured;
}

}  // namespace vavuzav::common::data::mission::collectItemEvent
