#pragma once
// The game's achievements as the achievement section reads them, over the
// facade: the ids the player's regular missions unlock, in the facade's
// order, and every master row with its platform ids. Each question asks
// the facade afresh, so a stage recorded since is seen by the next one.
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/achievement/AchievementId.hpp"
#include "vavuzav/context/achievement/AchievementRecordsForAchievement.hpp"

namespace vavuzav::context::global {

class GlobalLogic;

class GlobalLogicAchievementRecords final : public achievement::AchievementRecordsForAchievement {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.GlobalLogicAchievementRecords";

  explicit GlobalLogicAchievementRecords(std::shared_ptr<const GlobalLogic> globalLogic);

  std::vector<common::data::achievement::AchievementId> getUnlockedAchievementIds() const override;
  // ClientError 8013 while the achievement table is not loaded.
  std::vector<achievement::AchievementRow> getAll() const override;

 private:
  std::shared_ptr<const GlobalLogic> globalLogic_;
};

}  // namespace vavuzav::context::global
