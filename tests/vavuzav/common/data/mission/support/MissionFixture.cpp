/*
 * Turns typed mission and stage rows into CSV text and puts them into the assets as tables, so
 * tests read them through the table classes. The two put functions choose the table types, the
 * source helpers turn ids into key cells, and csvSource joins them with the row's fields. Rows are
 * passed on in the order given, without sorting or a check for duplicates.
 */
#include "vavuzav/common/data/mission/support/MissionFixture.hpp"

#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/mission/common/MissionTables.hpp"

namespace vztest {

namespace {

template <class R>
std::vector<std::string> columns(std::vector<std::string> keys) {
  // Key columns come first and the field names follow from the row type, so the header keeps up
  // when a field is added.
  for (const auto& f : R::kFieldNames) keys.emplace_back(f);
  return keys;
}

template <class R>
std::string missionSource(const std::vector<std::pair<lang::Int, R>>& missions) {
  std::vector<std::pair<std::vector<std::string>, R>> rows;
  for (const auto& [id, row] : missions) rows.push_back({{lang::intToText(id)}, row});
  return csvSource<R>(columns<R>({"#id"}), rows);
}

template <class R>
std::string stageSource(const std::vector<std::tuple<lang::Int, lang::Int, R>>& stages) {
  std::vector<std::pair<std::vector<std::string>, R>> rows;
  // The key cells must stand in the same order as the two key headers below: mission, then stage.
  for (const auto& [id, stage, row] : stages) rows.push_back({{lang::intToText(id), lang::intToText(stage)}, row});
  return csvSource<R>(columns<R>({"#mission_id", "#stage"}), rows);
}

// The table types cannot be deduced from the arguments, so callers name both, and they must belong
// to the same category.
template <class MissionTable, class StageTable>
void put(AbilityAssets& a, const MissionRows& missions, const StageRows& stages) {
  a.put<MissionTable>(missionSource(missions));
  a.put<StageTable>(stageSource(stages));
}

}  // namespace

void putMissionTables(AbilityAssets& a, lang::Int category, const MissionRows& missions, const StageRows& stages) {
  switch (category) {
    case 1: return put<mc::RegularMissionTable, mc::RegularMissionRewardTable>(a, missions, stages);
    case 2: return put<mc::DailyMissionTable, mc::DailyMissionRewardTable>(a, missions, stages);
    case 3: return put<mc::EventMissionTable, mc::EventMissionRewardTable>(a, missions, stages);
    // Every number other than 1 to 3 ends here, so collect-item rows must go through their own
    // function below.
    default: return put<mc::DegreeMissionTable, mc::DegreeMissionRewardTable>(a, missions, stages);
  }
}

void putCollectItemEventMissionTables(
    AbilityAssets& a, const std::vector<std::pair<lang::Int, mcie::CollectItemEventMissionValues>>& missions,
    const std::vector<std::tuple<lang::Int, lang::Int, mcie::CollectItemEventMissionRewardValues>>& stages) {
  a.put<mc::CollectItemEventMissionTable>(missionSource(missions));
  a.put<mc::CollectItemEventMissionRewardTable>(stageSource(stages));
}

mc::MissionValues missionRow(std::string name) {
  mc::MissionValues v;
  v.name = std::move(name);
  // Periods stay unset, so a test adds only the limits it needs.
  v.mission_pattern = mc::MissionPatternKind::total_login_days{};
  return v;
}

mc::MissionRewardValues stageRow(double target, mc::MissionRewardKind first) {
  // The second and third rewards stay unset.
  mc::MissionRewardValues v;
  v.reward1_kind = std::move(first);
  v.target_progress = target;
  return v;
}

}  // namespace vztest
