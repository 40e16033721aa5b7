/*
 * Builds a campaign from its table row, then the challenge-point campaign that row names. The
 * members depend on their declared order: values reads logicAssets_ before it is moved away, and
 * the last member needs both values and logicAssets.
 */
#include "vavuzav/common/data/quest/event/ExpertSingleEventCampaignLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/event/ExpertSingleEventTables.hpp"

namespace vavuzav::common::data::quest::event {

ExpertSingleEventCampaignLogic::ExpertSingleEventCampaignLogic(
    lang::Int id_, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : id(id_),
      values(*logicAssets_->getMasterTable<ExpertSingleEventCampaignTable>()->get_data().get(id_)),
      logicAssets(std::move(logicAssets_)),
      dailyChallengePointCampaignLogic(values.daily_challenge_point_campaign_id, logicAssets) {}

}  // namespace vavuzav::common::data::quest::event
