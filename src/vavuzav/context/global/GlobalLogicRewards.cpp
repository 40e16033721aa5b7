// The facade's additional rewards of running events: the collect-item
// events and the boss-battle pickups as the reward rules read them.
#include <memory>
#include <utility>
#include <vector>

#include "vavuzav/common/data/bossBattle/BossBattleRepository.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleRepositoryForAdditionalRewardImpl.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventLogic.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventRepository.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventRewardRelationPeek.hpp"
#include "vavuzav/common/data/quest/reward/additional/AdditionalRewardRepositoryImpl.hpp"
#include "vavuzav/common/data/quest/reward/additional/CollectItemEventRepositoryForAdditionalReward.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"

namespace vavuzav::context::global {

namespace {

namespace collectItem = common::data::collectItem;
using ForReward = common::data::quest::reward::additional::CollectItemEventRepositoryForAdditionalReward;

// Adapts a collect-item reward relation to the interface the reward rules expect. The shared
// pointer keeps the relation alive for as long as the view exists, even after the event that
// supplied it has been released.
class RelationView final : public ForReward::RewardRelation {
 public:
  explicit RelationView(std::shared_ptr<const collectItem::CollectItemEventRewardRelationPeek> relation)
      : relation_(std::move(relation)) {}
  std::vector<lang::Int> getAdditionalRewardGroupIdsByEnemyLevel(lang::Int enemyLevel) const override {
    return relation_->getAdditionalRewardGroupIdsByEnemyLevel(enemyLevel);
  }

 private:
  std::shared_ptr<const collectItem::CollectItemEventRewardRelationPeek> relation_;
};

// Shows a collect-item event to the reward rules as a list of quest relations. The list is rebuilt
// from the event on each call, so the caller owns the vector it gets.
class EventView final : public ForReward::Event {
 public:
  explicit EventView(std::shared_ptr<collectItem::CollectItemEventLogic> event) : event_(std::move(event)) {}
  std::vector<ForReward::QuestRelation> getQuestRelationData() const override {
    std::vector<ForReward::QuestRelation> out;
    for (const auto& r : event_->getQuestRelationData()) {
      // A relation without reward data is still listed, with a null reward relation in place of a
      // view. Dropping the check would wrap a null pointer, and the failure would come only when
      // RelationView is asked for its group ids.
      out.push_back({r.sequenceNumber, r.questRangeKind,
                     r.rewardRelationPeek ? std::make_shared<RelationView>(r.rewardRelationPeek) : nullptr});
    }
    return out;
  }

 private:
  std::shared_ptr<collectItem::CollectItemEventLogic> event_;
};

// The events available at a time, newest first (none while the system is
// locked for the player), as the repository lists them.
class CollectItemEvents final : public ForReward {
 public:
  explicit CollectItemEvents(std::shared_ptr<collectItem::CollectItemEventRepository> events)
      : events_(std::move(events)) {}
  std::vector<std::shared_ptr<const Event>> getAvailableCollectItemEvents(common::time::AppTime time) const override {
    std::vector<std::shared_ptr<const Event>> out;
    // Wrapping keeps the repository's order and count: three available events give three views in
    // the same sequence. The views are made anew for each call, so pointers from two calls must
    // not be compared to tell whether an event is the same.
    for (auto& e : events_->getAvailableCollectItemEvents(time)) out.push_back(std::make_shared<EventView>(e));
    return out;
  }

 private:
  std::shared_ptr<collectItem::CollectItemEventRepository> events_;
};

}  // namespace

// Joins the two event sources and the shared assets behind one read-only interface. A new
// repository is built on each call, with the collect-item events reached through the adapters
// above and the boss battles through their own implementation.
std::shared_ptr<const common::data::quest::reward::AdditionalRewardRepository>
GlobalLogic::getAdditionalRewardRepository() {
  return std::make_shared<common::data::quest::reward::additional::AdditionalRewardRepositoryImpl>(
      std::make_shared<CollectItemEvents>(getCollectItemEventRepository()),
      std::make_shared<common::data::bossBattle::BossBattleRepositoryForAdditionalRewardImpl>(*getBossBattleRepository()),
      logicAssets_);
}

}  // namespace vavuzav::context::global
