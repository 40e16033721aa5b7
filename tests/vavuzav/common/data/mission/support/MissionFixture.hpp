#pragma once
// Mission tables packed from CSV sources: the rows of one category's
// mission table and its stage table (mission id, stage number, row, in the
// order given, which is the table order), and a stage row of one reward.
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/mission/collectItemEvent/CollectItemEventMissionRewardValues.hpp"
#include "vavuzav/common/data/mission/collectItemEvent/CollectItemEventMissionValues.hpp"
#include "vavuzav/common/data/mission/common/MissionRewardValues.hpp"
#include "vavuzav/common/data/mission/common/MissionValues.hpp"

namespace vztest {

namespace mc = vavuzav::common::data::mission::common;
namespace mcie = vavuzav::common::data::mission::collectItemEvent;

using MissionRows = std::vector<std::pair<lang::Int, mc::MissionValues>>;
using StageRows = std::vector<std::tuple<lang::Int, lang::Int, mc::MissionRewardValues>>;

// category 1 Regular ... 5 Degree (4 takes the collect-item rows below).
void putMissionTables(AbilityAssets& assets, lang::Int category, const MissionRows& missions,
                      const StageRows& stages);
void putCollectItemEventMissionTables(
    AbilityAssets& assets, const std::vector<std::pair<lang::Int, mcie::CollectItemEventMissionValues>>& missions,
    const std::vector<std::tuple<lang::Int, lang::Int, mcie::CollectItemEventMissionRewardValues>>& stages);

mc::MissionValues missionRow(std::string name);
mc::MissionRewardValues stageRow(double target, mc::MissionRewardKind first = mc::MissionRewardKind::Stone{{100}});

}  // namespace vztest
