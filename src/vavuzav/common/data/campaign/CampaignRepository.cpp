/*
 * Finds the campaign for a quest by walking the reward table and then the stamina table, and
 * folding each row that covers the quest at the given time into one local value. A row counts only
 * if its repeat rule holds and its quest range contains the quest.
 */
#include "vavuzav/common/data/campaign/CampaignRepository.hpp"

#include <utility>

#include "vavuzav/common/data/campaign/CampaignLogicBase.hpp"
#include "vavuzav/common/data/campaign/CampaignRepeatKind.hpp"
#include "vavuzav/common/data/campaign/CampaignTables.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindTools.hpp"
#include "vavuzav/common/time/DayOfWeek.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/DayOfWeekHelper.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::campaign {

CampaignRepository::CampaignRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : logicAssets(std::move(logicAssets_)) {}

bool CampaignRepository::isAppTimeWithinRepeatKind(const CampaignRepeatKind& repeat, time::AppTime time) {
  const double t = time::AppTime::getTime(time);
  const auto between = [t](time::AppTime start, time::AppTime end) {
    return time::AppTime::getTime(start) <= t && t <= time::AppTime::getTime(end);
  };
  if (const auto* once = repeat.getIf<CampaignRepeatKind::Once>()) return between(once->start, once->end);
  const auto& weekly = repeat.as<CampaignRepeatKind::Weekly>();
  // The period is tested on the unshifted time; the reset offset moves only the weekday below.
  if (!between(weekly.start, weekly.end)) return false;
  // Tested before the cast below, so that only a real weekday number is turned into the enum.
  if (weekly.day < 0 || weekly.day > 6) return false;
  // The row's offset as it stands: a span (TimeSpan) would hold a negative
  // offset at 0, and a day that begins before midnight would lose it.
  const auto shifted = time::AppTime::make(t - weekly.resetOffset);
  // With a resetOffset of 14400000 (four hours), Monday 03:00 shifts to Sunday 23:00 and still
  // counts as Sunday; Monday begins at 04:00.
  return time::DayOfWeekHelper::fromInt(time::AppTime::toJapanStandardDate(shifted).weekday) ==
         static_cast<time::DayOfWeek>(weekly.day);
}

CampaignLogic CampaignRepository::getCampaignForQuest(const quest::id::QuestIdGroupKind& questId, time::AppTime time) {
  CampaignLogicBase campaign;
  // Shared by both loops, so reward and stamina rows are held to the same test. The period is
  // checked first, and the quest range only for rows in force.
  const auto covers = [&](const auto& row) {
    return isAppTimeWithinRepeatKind(row.repeat_kind, time) &&
           quest::id::QuestRangeReferenceIdKindTools::containsQuest(lang::Some(row.quest_kind), questId);
  };
  const auto& rewards = logicAssets->getMasterTable<RewardCampaignTable>()->get_data();
  for (const lang::Int key : rewards.rawKeys()) {
    const auto& row = *rewards.get(key);
    if (covers(row)) campaign.addRewardMultipliers(row.reward_kind);
  }
  const auto& stamina = logicAssets->getMasterTable<StaminaCampaignTable>()->get_data();
  for (const lang::Int key : stamina.rawKeys()) {
    const auto& row = *stamina.get(key);
    if (covers(row)) campaign.setStaminaCostRate(row.stamina_consumption_rate);
  }
  // Copies out just the CampaignLogic part, which holds all four values; the folding methods stay
  // behind, so the caller gets a plain result.
  return campaign;
}

}  // namespace vavuzav::common::data::campaign
