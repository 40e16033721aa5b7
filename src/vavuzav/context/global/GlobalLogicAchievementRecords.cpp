/*
 * Answers the achievement section by delegating to the facade: unlocked ids pass straight through,
 * while the full list is rebuilt as plain rows from a repository made for that call.
 */
#include "vavuzav/context/global/GlobalLogicAchievementRecords.hpp"

#include <utility>

#include "vavuzav/common/data/achievement/AchievementLogic.hpp"
#include "vavuzav/common/data/achievement/AchievementRepository.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"

namespace vavuzav::context::global {

GlobalLogicAchievementRecords::GlobalLogicAchievementRecords(std::shared_ptr<const GlobalLogic> globalLogic)
    : globalLogic_(std::move(globalLogic)) {}

std::vector<common::data::achievement::AchievementId> GlobalLogicAchievementRecords::getUnlockedAchievementIds()
    const {
  return globalLogic_->getUnlockedAchievementIds();
}

std::vector<achievement::AchievementRow> GlobalLogicAchievementRecords::getAll() const {
  std::vector<achievement::AchievementRow> rows;
  for (const auto& logic : globalLogic_->getAchievementRepository()->getAll()) {
    // The braces match by position: id, Google Play id, Game Center id. Their order must follow
    // AchievementRow's.
    rows.push_back({logic.id, logic.get_googlePlayGamesAchievementId(), logic.get_gameCenterAchievementId()});
  }
  return rows;
}

}  // namespace vavuzav::context::global
