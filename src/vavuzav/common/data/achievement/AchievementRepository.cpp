/*
 * Joins the achievement table with the save's recorded regular missions to tell which achievements
 * are unlocked. The constructor takes the table and turns each recorded mission and stage into an
 * achievement id through the trigger search. Later queries look an id up in that list, so they do
 * not read the save again.
 */
#include "vavuzav/common/data/achievement/AchievementRepository.hpp"

#include <algorithm>

#include "vavuzav/common/data/save/LoadedData.hpp"

namespace vavuzav::common::data::achievement {

AchievementRepository::AchievementRepository(const master::runtime::ILogicAssetContainer& logicAssets,
                                             const LoadedDataForAchievementRepository& logicStatus)
    : table(logicAssets.getMasterTable<AchievementTable>()) {
  const auto& loaded = logicStatus.getLoadedData();
  // The conversion searches the table, so the table has to be set first, as the initializer list
  // does.
  if (loaded.isSome()) clearedAchievements = convertClearedAchievements(loaded.get().clearedRegularMissions);
}

lang::Option<AchievementId> AchievementRepository::searchAchievementId(lang::Int missionId, lang::Int stage) const {
  const auto& data = table->get_data();
  for (const auto& key : data.rawKeys()) {
    const auto& row = *data.get(key);
    // The stage must be equal, not merely reached: with mission 7 recorded at stage 3, a row
    // triggered by mission 7 at stage 2 does not match.
    if (row.trigger_regular_mission_id == missionId && row.trigger_regular_mission_stage == stage) {
      return lang::Some(AchievementId{key});
    }
  }
  return lang::None;
}

std::vector<AchievementId> AchievementRepository::convertClearedAchievements(
    const std::map<master::generated::RegularMissionId, master::generated::MissionStage>& missions) const {
  std::vector<AchievementId> ids;
  for (const auto& [mission, stage] : missions) {
    const auto found = searchAchievementId(mission.value, stage.value);
    // A recorded mission that triggers no achievement is skipped.
    if (found.isSome()) ids.push_back(found.get());
  }
  return ids;
}

bool AchievementRepository::isAchieved(const AchievementId& id) const {
  return std::find(clearedAchievements.begin(), clearedAchievements.end(), id) != clearedAchievements.end();
}

AchievementLogic AchievementRepository::getById(const AchievementId& id) const {
  return AchievementLogic(id, table->get_data().get(id.value), isAchieved(id));
}

std::vector<AchievementId> AchievementRepository::getAllIds() const {
  std::vector<AchievementId> ids;
  for (const auto& key : table->get_data().rawKeys()) ids.push_back(AchievementId{key});
  return ids;
}

std::vector<AchievementLogic> AchievementRepository::getAll() const {
  std::vector<AchievementLogic> all;
  // The ids come from the table itself, so the lookup cannot miss its row; each one also scans the
  // unlocked list.
  for (const auto& id : getAllIds()) all.push_back(getById(id));
  return all;
}

}  // namespace vavuzav::common::data::achievement
