/*
 * Works out a counter's points from the player's saved record and the campaign running at a given
 * time. The saved list is fetched through a callback, getDailyChallengePointData picks the
 * counter's record, and getCampaign finds the running campaign among the record's entries. The
 * total adds the saved point and that entry's additional point, each 0 when absent.
 */
#include "vavuzav/common/data/challengePoint/DailyChallengePointLogic.hpp"

#include <cstdint>
#include <utility>

#include "vavuzav/common/data/challengePoint/DailyChallengePointTables.hpp"
#include "vavuzav/common/data/player/LogicStatusForPlayerLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::challengePoint {

// values is initialised before logicAsset takes over the parameter; the declaration order in the
// class keeps it so.
DailyChallengePointLogic::DailyChallengePointLogic(
    lang::Int id_, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAsset_, SavedList savedList)
    : id(id_),
      values(*logicAsset_->getMasterTable<DailyChallengePointTable>()->get_data().get(id_)),
      logicAsset(std::move(logicAsset_)),
      savedList_(std::move(savedList)) {}

DailyChallengePointLogic::DailyChallengePointLogic(
    lang::Int id_, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAsset_,
    std::shared_ptr<const player::LogicStatusForPlayerLogic> logicStatus)
    : DailyChallengePointLogic(id_, std::move(logicAsset_),
                               [status = std::move(logicStatus)]() -> const std::vector<DailyChallengePointData>& {
                                 // The explicit reference return type matters: without it the
                                 // lambda would return a copy, and the reference handed on by
                                 // SavedList would dangle.
                                 return status->getDailyChallengePointList();
                               }) {}

// The scan goes on after a match so that a second record with the same id is noticed and raises
// NOT_UNIQUE.
lang::Option<DailyChallengePointData> DailyChallengePointLogic::getDailyChallengePointData() const {
  const DailyChallengePointData* found = nullptr;
  for (const auto& record : savedList_()) {
    if (record.id.value != id) continue;
    if (found != nullptr) {
      throw error::ClientError(NOT_UNIQUE, "对DailyChallengePoint指定了" + std::to_string(id) + "，但无法唯一确定");
    }
    found = &record;
  }
  if (found == nullptr) return lang::None;
  return lang::Some(*found);
}

lang::Int DailyChallengePointLogic::getPoint() const {
  const auto record = getDailyChallengePointData();
  return record.isSome() ? record.get().point : 0;
}

// Builds a logic for ended campaigns too, so an entry whose campaign has no master row fails the
// call whatever the time.
std::vector<DailyChallengePointCampaignLogic> DailyChallengePointLogic::getCampaigns() const {
  std::vector<DailyChallengePointCampaignLogic> out;
  const auto record = getDailyChallengePointData();
  if (record.isNone()) return out;
  for (const auto& entry : record.get().campaign_list) out.emplace_back(entry.campaign_id.value, logicAsset);
  return out;
}

lang::Option<DailyChallengePointCampaignLogic> DailyChallengePointLogic::getCampaign(time::AppTime time) const {
  std::vector<DailyChallengePointCampaignLogic> running;
  for (auto& campaign : getCampaigns()) {
    // The counter id is tested first, so the period of another counter's campaign is never built
    // and cannot raise its error.
    if (campaign.get_dailyChallengePointId() != id || !campaign.isWithinCampaign(time)) continue;
    // One saved entry listed twice also ends up here while its campaign runs, as do two different
    // campaigns that overlap.
    if (!running.empty()) {
      throw error::ClientError(NOT_UNIQUE, "对DailyChallengePoint指定了" + std::to_string(id) + "，但无法特定");
    }
    running.push_back(std::move(campaign));
  }
  if (running.empty()) return lang::None;
  return lang::Some(std::move(running.front()));
}

lang::Option<DailyChallengePointCampaignData> DailyChallengePointLogic::getDailyChallengePointCampaignData(
    time::AppTime time) const {
  const auto record = getDailyChallengePointData();
  if (record.isNone()) return lang::None;
  const auto running = getCampaign(time);
  if (running.isNone()) return lang::None;
  // Goes back from the running campaign to its saved entry, because the granted point comes from
  // the entry and not from the master row.
  for (const auto& entry : record.get().campaign_list) {
    if (entry.campaign_id.value == running.get().id) return lang::Some(entry);
  }
  return lang::None;
}

lang::Int DailyChallengePointLogic::getAddtionalPoint(time::AppTime time) const {
  const auto entry = getDailyChallengePointCampaignData(time);
  return entry.isSome() ? entry.get().additional_point : 0;
}

lang::Int DailyChallengePointLogic::getTotalPoint(time::AppTime time) const {
  // The server adds in 32 bits; so does the count shown beside it.
  const auto sum = static_cast<std::uint32_t>(getPoint()) + static_cast<std::uint32_t>(getAddtionalPoint(time));
  // Unsigned addition wraps where signed overflow would be undefined: 2147483647 + 1 becomes
  // -2147483648, while 120 + 30 is simply 150.
  return static_cast<lang::Int>(static_cast<std::int32_t>(sum));
}

}  // namespace vavuzav::common::data::challengePoint
