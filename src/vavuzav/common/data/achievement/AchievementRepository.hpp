#pragma once
// The achievements and which of them are unlocked: an achievement is
// unlocked when the stage recorded last for its trigger regular mission is
// its trigger stage and no earlier row of the table has the same trigger.
// The unlocked list is worked out once, when the repository is built, in
// ascending mission id; a repository shows the loaded data of that moment.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/achievement/AchievementId.hpp"
#include "vavuzav/common/data/achievement/AchievementLogic.hpp"
#include "vavuzav/common/data/achievement/AchievementTable.hpp"
#include "vavuzav/common/data/achievement/LoadedDataForAchievementRepository.hpp"
#include "vavuzav/master/generated/MissionStage.hpp"
#include "vavuzav/master/generated/RegularMissionId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::achievement {

class AchievementRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.achievement.AchievementRepository";

  // No loaded data unlocks nothing.
  AchievementRepository(const master::runtime::ILogicAssetContainer& logicAssets,
                        const LoadedDataForAchievementRepository& logicStatus);

  // The first row, in table order, of this trigger.
  lang::Option<AchievementId> searchAchievementId(lang::Int missionId, lang::Int stage) const;
  std::vector<AchievementId> convertClearedAchievements(
      const std::map<master::generated::RegularMissionId, master::generated::MissionStage>& missions) const;
  bool isAchieved(const AchievementId& id) const;
  const std::vector<AchievementId>& getUnlockedIds() const { return clearedAchievements; }
  // ClientError 8601 for an id the table lacks.
  AchievementLogic getById(const AchievementId& id) const;
  std::vector<AchievementId> getAllIds() const;
  std::vector<AchievementLogic> getAll() const;

 private:
  std::shared_ptr<AchievementTable> table;
  std::vector<AchievementId> clearedAchievements;
};

}  // namespace vavuzav::common::data::achievement
