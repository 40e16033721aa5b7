#include "vavuzav/context/remote/dummy/DummyRewards.hpp"

#include <utility>

#include "vavuzav/common/data/quest/reward/AdditionalRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/CommonScoreRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/RewardResolver.hpp"
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"

namespace vavuzav::context::remote::dummy {

namespace rw = common::data::quest::reward;

DummyRewards::DummyRewards(DummyPlayerLogic& player, std::function<void(lang::Int)> addCharacter,
                           const master::runtime::ILogicAssetContainer& logicAssets)
    : player_(&player), addCharacter_(std::move(addCharacter)), logicAssets_(&logicAssets) {}

void DummyRewards::addReward(const rw::QuestRewardLogic& reward, bool free) {
  using Kind = rw::QuestRewardKind;
  const Kind kind = reward.get_kind();
  if (const auto* k = kind.getIf<Kind::Item>()) {
    player_->addItem(k->id, k->number);
  } else if (const auto* k = kind.getIf<Kind::Equipment>()) {
    player_->addEquipment(k->id);
  } else if (const auto* k = kind.getIf<Kind::Character>()) {
    addCharacter_(k->id);
  } else if (const auto* k = kind.getIf<Kind::Stone>()) {
    free ? player_->addFreeVirtualMoney(k->number) : player_->addPaidVirtualMoney(k->number);
  } else if (const auto* k = kind.getIf<Kind::Mana>()) {
    free ? player_->addFreeMana(k->number) : player_->addPaidMana(k->number);
  } else if (const auto* k = kind.getIf<Kind::PooledExp>()) {
    player_->addPooledExperience(k->number);
  } else {
    const auto& e = kind.as<Kind::Element>();
    player_->addItem(rw::RewardResolver::getItemIdFromElement(reward.get_questElement(), e.elementMapId, *logicAssets_),
                     e.number);
  }
}

void DummyRewards::addCommonScoreRewards(const std::vector<rw::ScoreRewardKey>& keys, lang::Int element) {
  for (const auto& key : keys) addReward(rw::CommonScoreRewardLogic(key, element, *logicAssets_), true);
}

void DummyRewards::addRareScoreRewards(const std::vector<rw::RareScoreRewardKey>& keys, lang::Int element) {
  for (const auto& key : keys) addReward(rw::RareScoreRewardLogic(key, element, *logicAssets_), true);
}

void DummyRewards::addAdditionalRewards(const std::vector<rw::AdditionalRewardKey>& keys, lang::Int element) {
  for (const auto& key : keys) addReward(rw::AdditionalRewardLogic(key, element, *logicAssets_), true);
}

void DummyRewards::addGeneralReward(const common::data::reward::GeneralRewardKind& kind, lang::Int n) {
  using Kind = common::data::reward::GeneralRewardKind;
  if (const auto* k = kind.getIf<Kind::Item>()) {
    player_->addItem(k->value.value, n);
  } else if (const auto* k = kind.getIf<Kind::Equipment>()) {
    for (lang::Int i = 0; i < n; ++i) player_->addEquipment(k->value.value);
  } else if (kind.is<Kind::Stone>()) {
    player_->addFreeVirtualMoney(n);
  } else if (kind.is<Kind::Mana>()) {
    player_->addFreeMana(n);
  } else if (kind.is<Kind::PooledExp>()) {
    player_->addPooledExperience(n);
  } else if (const auto* k = kind.getIf<Kind::Character>()) {
    for (lang::Int i = 0; i < n; ++i) addCharacter_(k->value.value);
  }
}

}  // namespace vavuzav::context::remote::dummy
