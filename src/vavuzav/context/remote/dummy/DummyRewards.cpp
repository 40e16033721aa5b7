/*
 * Turns rewards of several shapes into calls on one player object. Score, rare and additional keys
 * are each wrapped in a logic object over the asset container and go through addReward(); a box
 * capsule's id is split, looked up as a row and goes through addGeneralReward(). Characters go to
 * the callback instead of the player. The player and the container are kept as plain pointers, so
 * both must outlive this object.
 */
#include "vavuzav/context/remote/dummy/DummyRewards.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "lang/IntSaturate.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/CommonScoreRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/RewardResolver.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"
#include "vavuzav/context/remote/dummy/DummyRewardCompositeId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::context::remote::dummy {

namespace rw = common::data::quest::reward;

DummyRewards::DummyRewards(DummyPlayerLogic& player, std::function<void(lang::Int)> addCharacter,
                           const master::runtime::ILogicAssetContainer& logicAssets)
    : player_(&player), addCharacter_(std::move(addCharacter)), logicAssets_(&logicAssets) {}

void DummyRewards::addReward(const rw::QuestRewardLogic& reward, bool free) {
  using Kind = rw::QuestRewardKind;
  const Kind kind = reward.get_kind();
  if (const auto* item = kind.getIf<Kind::Item>()) return player_->addItem(item->id, item->number);
  if (const auto* equipment = kind.getIf<Kind::Equipment>()) return player_->addEquipment(equipment->id);
  if (const auto* character = kind.getIf<Kind::Character>()) return addCharacter_(character->id);
  if (const auto* stone = kind.getIf<Kind::Stone>()) {
    return free ? player_->addFreeVirtualMoney(stone->number) : player_->addPaidVirtualMoney(stone->number);
  }
  if (const auto* mana = kind.getIf<Kind::Mana>()) {
    return free ? player_->addFreeMana(mana->number) : player_->addPaidMana(mana->number);
  }
  if (const auto* pooled = kind.getIf<Kind::PooledExp>()) return player_->addPooledExperience(pooled->number);
  // The six kinds above have returned by now, so what is left is read as an Element. A kind added
  // later needs its own branch before this line.
  const auto& e = kind.as<Kind::Element>();
  // The kind holds only the map id and the number; the quest element comes from the reward itself,
  // and both are needed to find the item.
  player_->addItem(rw::RewardResolver::getItemIdFromElement(reward.get_questElement(), e.elementMapId, *logicAssets_),
                   e.number);
}

void DummyRewards::addCommonScoreRewards(const std::vector<rw::ScoreRewardKey>& keys, lang::Int element) {
  // The logic object is a temporary that lives until addReward() returns, so it can be passed by
  // reference.
  for (const auto& key : keys) addReward(rw::CommonScoreRewardLogic(key, element, *logicAssets_), true);
}

void DummyRewards::addRareScoreRewards(const std::vector<rw::RareScoreRewardKey>& keys, lang::Int element) {
  for (const auto& key : keys) addReward(rw::RareScoreRewardLogic(key, element, *logicAssets_), true);
}

void DummyRewards::addAdditionalRewards(const std::vector<rw::AdditionalRewardKey>& keys, lang::Int element) {
  for (const auto& key : keys) addReward(rw::AdditionalRewardLogic(key, element, *logicAssets_), true);
}

// A kind that matches no branch falls out at the end and gives nothing.
void DummyRewards::addGeneralReward(const common::data::reward::GeneralRewardKind& kind, lang::Int n) {
  using Kind = common::data::reward::GeneralRewardKind;
  if (const auto* item = kind.getIf<Kind::Item>()) return player_->addItem(item->value.value, n);
  if (const auto* equipment = kind.getIf<Kind::Equipment>()) {
    // addEquipment() takes no count, so n pieces are n calls; an n of 0 or less makes none.
    for (lang::Int i = 0; i < n; ++i) player_->addEquipment(equipment->value.value);
    return;
  }
  if (kind.is<Kind::Stone>()) return player_->addFreeVirtualMoney(n);
  if (kind.is<Kind::Mana>()) return player_->addFreeMana(n);
  if (kind.is<Kind::PooledExp>()) return player_->addPooledExperience(n);
  if (const auto* character = kind.getIf<Kind::Character>()) {
    for (lang::Int i = 0; i < n; ++i) addCharacter_(character->value.value);
  }
}

void DummyRewards::addBoxGachaReward(lang::Int rewardCompositeId, lang::Int times) {
  // Split first: an id out of range throws here, before the player is changed.
  const auto id = DummyRewardCompositeId::split(rewardCompositeId);
  // The repository shares the container it is given; this one is only lent.
  const common::data::boxGacha::BoxGachaRepository repository(
      std::shared_ptr<const master::runtime::ILogicAssetContainer>(std::shared_ptr<void>(), logicAssets_));
  const auto reward = repository.getBoxRewardData(id.boxGachaId, id.boxId, id.rewardId);
  // The caps bound every sum; a product beyond 32 bits is held at the
  // largest, one below 0 gives nothing.
  const std::int64_t n = static_cast<std::int64_t>(reward.number) * times;
  // 3 per capsule and 4 capsules give 12; a product of -6 becomes 0.
  addGeneralReward(reward.rewardKind, std::max<lang::Int>(0, lang::saturate(n)));
}

}  // namespace vavuzav::context::remote::dummy
