#pragma once
// A node of a character the player owns: learned or not, whether it can be
// learned now and, if not, every reason why (in the order tested); its
// statue, road and pedestal images, its name and description for its state.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityStatueGroupValues.hpp"
#include "vavuzav/common/data/ability/mana/GeneralManaNodeLogic.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeGettingState.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodePeek.hpp"

namespace vavuzav::common::data::ability::mana {

class OwnedManaNodeLogic final : public GeneralManaNodeLogic, public ManaNodePeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.mana.OwnedManaNodeLogic";

  OwnedManaNodeLogic(ManaNodeCompositeId id, std::shared_ptr<const BattleCharacterForManaNode> character,
                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  bool get_hasLearned() const override { return character_->hasLearnedManaNode(id_); }
  bool get_isLarge() const;
  // Statue groups: the slot's ability at its maximum power names it
  // (ClientError 2326 when the character has no ability there);
  // "skill_level", "skill_evolution" and "episode" for the other nodes.
  lang::Option<std::string> getStatueGroupId() const;
  std::string resolveStatueGroupId(const AbilityEffectKind& effect) const;
  lang::Option<std::string> get_color() const override;
  std::string resolveStatueColor(const std::string& groupId) const;
  lang::Option<std::string> resolveStatueImageId(const std::string& groupId) const;
  lang::Option<std::string> get_statueImagePath() const override;
  // Active when the parent is learned (or there is none): the parent's
  // state, not the node's own, lights a road.
  lang::Option<std::string> get_roadImagePath() const override;
  // ClientError 2241 for a combination without an image.
  lang::Option<std::string> getPedestalImagePath() const;

  AbilityDescriptionMode get_descriptionMode() const;
  std::string get_name() const override;
  std::string get_description() const override { return getDescriptionWithMode(get_descriptionMode()); }
  std::string getDescriptionWithMode(const AbilityDescriptionMode& mode) const;

  // The view's share of the general node.
  lang::Int get_requiredMana() const override { return GeneralManaNodeLogic::get_requiredMana(); }
  ManaNodePedestalKind get_pedestalKind() const override { return GeneralManaNodeLogic::get_pedestalKind(); }
  std::shared_ptr<const ManaNodeContentLogic> get_ability() const override { return GeneralManaNodeLogic::get_ability(); }
  RequiredItems getRequiredItems() const override { return GeneralManaNodeLogic::getRequiredItems(); }

  // The mana held is the exact paid + free sum (getExactMana), so that a
  // sum past 32 bits still covers the cost.
  bool isSufficientMana(std::int64_t mana) const { return mana >= get_requiredMana(); }
  bool isSufficientLevel() const;
  bool isSufficientItems(const std::map<lang::Int, std::int64_t>& owned) const;
  // Learned: Gotten, nothing else tested. Otherwise every test runs.
  ManaNodeGettingState getGettingStateWith(std::int64_t mana, const std::map<lang::Int, std::int64_t>& ownedItems,
                                           const std::vector<ManaNodeCompositeId>& learnedIds) const;
  ManaNodeGettingState getGettingState(const PlayerForManaNode& player, const OwnedCharacterForManaNode& owner) const;
  // Item id -> missing count, for the items not held in full, in the
  // order of the required items.
  RequiredItems getShortageItems(const PlayerForManaNode& player) const;

 private:
  const AbilityStatueGroupValues& statueGroup(const std::string& groupId) const;

  std::shared_ptr<const BattleCharacterForManaNode> character_;
};

}  // namespace vavuzav::common::data::ability::mana
