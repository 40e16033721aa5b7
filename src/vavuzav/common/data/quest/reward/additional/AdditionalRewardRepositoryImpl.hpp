#pragma once
// The additional rewards of running events: the keys the collect-item
// events' quest relations name for a quest and enemy level, then those the
// running boss-battle pickups of the quest's stage node add (never for a
// single-play boss battle), with repeats; and whether a running pickup can
// give a searched item or equipment. Made anew for each request, so that
// each sees the unlock state of its moment; the additional reward table is
// taken when it is made.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/item/search/SearchItemKind.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardRepository.hpp"
#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"
#include "vavuzav/common/data/quest/reward/additional/BossBattleRepositoryForAdditionalReward.hpp"
#include "vavuzav/common/data/quest/reward/additional/CollectItemEventRepositoryForAdditionalReward.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::reward::additional {

class AdditionalRewardRepositoryImpl final : public AdditionalRewardRepository {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.reward.additional.AdditionalRewardRepositoryImpl";

  // The container is shared: the repository outlives the request that
  // made it only as long as its caller keeps it.
  AdditionalRewardRepositoryImpl(std::shared_ptr<const CollectItemEventRepositoryForAdditionalReward> collectItemEvents,
                                 std::shared_ptr<const BossBattleRepositoryForAdditionalReward> bossBattles,
                                 std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::vector<AdditionalRewardKey> getAdditionalRewardKeyByParam(const id::QuestIdGroupKind& quest,
                                                                 lang::Int enemyLevel,
                                                                 const time::AppTime& time) const override;
  std::vector<AdditionalRewardKey> getAdditionalRewardKeyByCollectItemEventByParam(const id::QuestIdGroupKind& quest,
                                                                                   lang::Int enemyLevel,
                                                                                   const time::AppTime& time) const;
  std::vector<AdditionalRewardKey> getAdditionalRewardKeyByBossBattleMultiPickupByParam(
      const id::QuestIdGroupKind& quest, const time::AppTime& time) const;
  // The quest plays no part: any running pickup's group counts.
  bool existsBossBattleMultiPickupEventScheduleBySearchItemKind(const item::search::SearchItemKind& search,
                                                                const time::AppTime& time) const;

  static std::vector<AdditionalRewardKey> flatten(const std::vector<std::vector<AdditionalRewardKey>>& lists);

  const std::shared_ptr<const CollectItemEventRepositoryForAdditionalReward> collectItemEventRepository;
  const std::shared_ptr<const BossBattleRepositoryForAdditionalReward> bossBattleRepository;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<AdditionalRewardTable> additionalRewardTable;

 private:
  // One key per index of each group, groups in list order (a group twice
  // gives its keys twice); 8601 for a group the table lacks.
  std::vector<AdditionalRewardKey> keysOf(const std::vector<lang::Int>& groupIds) const;
};

}  // namespace vavuzav::common::data::quest::reward::additional
