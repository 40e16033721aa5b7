#pragma once
// Reading one mission's row and its stage rows (in table order) from a
// category's two tables; a mission id either table lacks fails with the
// master map's missing-key error (ClientError 8601).
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::mission::common {

template <class Row, class StageRow>
struct MissionRows {
  Row values;
  std::vector<std::pair<lang::Int, StageRow>> stages;
};

template <class MissionTable, class StageTable, class Row, class StageRow>
MissionRows<Row, StageRow> readMissionRows(lang::Int missionId, const master::runtime::ILogicAssetContainer& assets) {
  MissionRows<Row, StageRow> rows{*assets.getMasterTable<MissionTable>()->get_data().get(missionId), {}};
  const auto& stages = *assets.getMasterTable<StageTable>()->get_data().get(missionId);
  for (const auto& stage : stages.rawKeys()) rows.stages.emplace_back(stage, *stages.get(stage));
  return rows;
}

}  // namespace vavuzav::common::data::mission::common
