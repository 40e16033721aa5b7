/*
 * Constructs a campaign by copying its master row, which the accessors then read.
 */
#include "vavuzav/common/data/challengePoint/DailyChallengePointCampaignLogic.hpp"

#include <utility>

#include "vavuzav/common/data/challengePoint/DailyChallengePointTables.hpp"

namespace vavuzav::common::data::challengePoint {

// The row is read through the parameter before the last initialiser moves it away, so values must
// stay declared before logicAssets.
DailyChallengePointCampaignLogic::DailyChallengePointCampaignLogic(
    lang::Int id_, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : id(id_),
      values(*logicAssets_->getMasterTable<DailyChallengePointCampaignTable>()->get_data().get(id_)),
      logicAssets(std::move(logicAssets_)) {}

}  // namespace vavuzav::common::data::challengePoint
