/*
 * Works out how one node of a character looks and reads and whether it can be learned now. For the
 * images, the node's effect leads to a statue group id, the id to a master row, and the row to the
 * colour and file names. The texts go through the node's content, or through fixed UI strings when
 * it has none. The getting state compares mana, items and learned ids passed in by the caller with
 * the node's own requirements, but takes the level from the character held here. All methods are
 * const and recompute their answer on each call.
 */
#include "vavuzav/common/data/ability/mana/OwnedManaNodeLogic.hpp"

#include <algorithm>
#include <cstdint>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/ability/AbilityTables.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability::mana {

// The base receives a copy of the pointer, and bases are initialised before members, so the later
// move into character_ is sound. Moving it in the base call would leave character_ null.
OwnedManaNodeLogic::OwnedManaNodeLogic(ManaNodeCompositeId id, std::shared_ptr<const BattleCharacterForManaNode> character,
                                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : GeneralManaNodeLogic(id, character, std::move(logicAssets)), character_(std::move(character)) {}

bool OwnedManaNodeLogic::get_isLarge() const { return ManaNodePedestalKindTools::isLarge(get_pedestalKind()); }

lang::Option<std::string> OwnedManaNodeLogic::getStatueGroupId() const {
  // A node without an ability record is an episode node, the same kind that get_name and
  // getDescriptionWithMode recognise by a null content.
  const auto* a = abilityRecord();
  return lang::Some(a == nullptr ? std::string("episode") : resolveStatueGroupId(a->effect));
}

std::string OwnedManaNodeLogic::resolveStatueGroupId(const AbilityEffectKind& effect) const {
  if (effect.is<AbilityEffectKind::ActionSkillLevel>()) return "skill_level";
  if (effect.is<AbilityEffectKind::ActionSkillEvolution>()) return "skill_evolution";
  const lang::Int slot = effect.as<AbilityEffectKind::Ability>().value.skill_slot_index;
  const auto abilities = character_->getMaxAbilities();
  // Slots count from 1 and the list from 0, so slot 3 reads abilities[2]. The test for slot < 1
  // must come first: a negative slot cast to size_t would become a huge number, and slot 0 would
  // index before the start.
  if (slot < 1 || static_cast<std::size_t>(slot) > abilities.size() || abilities[static_cast<std::size_t>(slot - 1)] == nullptr) {
    const std::string n = lang::intToText(slot);
    throw error::ClientError(2326, "在" + character_->get_name() + "上设置了辅助技能" + n + "，但辅助技能" + n + "不存在");
  }
  return abilities[static_cast<std::size_t>(slot - 1)]->get_statueGroupId().value;
}

const AbilityStatueGroupValues& OwnedManaNodeLogic::statueGroup(const std::string& groupId) const {
  return *logicAssets_->getMasterTable<AbilityStatueGroupTable>()->get_data().get(groupId);
}

lang::Option<std::string> OwnedManaNodeLogic::get_color() const {
  return lang::Some(resolveStatueColor(getStatueGroupId().get()));
}

std::string OwnedManaNodeLogic::resolveStatueColor(const std::string& groupId) const { return statueGroup(groupId).color; }

// A large, learned node whose group has colour red and large_name sword gives
// ability_node/large_statue/red/sword/active. The row's name for the node's size decides alone: a
// large node without large_name has no image, even if small_name is set.
lang::Option<std::string> OwnedManaNodeLogic::resolveStatueImageId(const std::string& groupId) const {
  const auto& row = statueGroup(groupId);
  const std::string state = get_hasLearned() ? "active" : "inactive";
  if (get_isLarge()) {
    if (row.large_name.isNone()) return lang::None;
    return lang::Some("ability_node/large_statue/" + row.color + "/" + row.large_name.get() + "/" + state);
  }
  if (row.small_name.isNone()) return lang::None;
  return lang::Some("ability_node/normal_statue/" + row.color + "/" + row.small_name.get() + "/" + state);
}

lang::Option<std::string> OwnedManaNodeLogic::get_statueImagePath() const {
  return resolveStatueImageId(getStatueGroupId().get());
}

lang::Option<std::string> OwnedManaNodeLogic::get_roadImagePath() const {
  const auto color = get_color();
  if (color.isNone()) return lang::None;
  const auto& parent = get_parent();
  // The inactive road is one image shared by all colours, while an active road takes this node's
  // colour. A node without a parent passes straight to the active road.
  if (parent.isSome() && !character_->hasLearnedManaNode(parent.get())) {
    return lang::Some(std::string("ability_node/basic/other/road_inactive"));
  }
  return lang::Some("ability_node/basic/" + color.get() + "/road/active");
}

// The order of the tests matters: LargeWithoutPedestal leaves before any image is sought, and
// Large has an image on board 1 only, the same one whether learned or not.
lang::Option<std::string> OwnedManaNodeLogic::getPedestalImagePath() const {
  const ManaNodePedestalKind kind = get_pedestalKind();
  const bool learned = get_hasLearned();
  const lang::Int board = ManaNodeMultipliedIdTools::boardIndexOf(id_).value;
  if (kind == ManaNodePedestalKind::LargeWithoutPedestal) return lang::None;
  if (kind == ManaNodePedestalKind::Large && board == 1) {
    return lang::Some(std::string("ability_node/basic/other/large_pedestal"));
  }
  if (kind == ManaNodePedestalKind::Half || kind == ManaNodePedestalKind::Normal) {
    const bool half = kind == ManaNodePedestalKind::Half;
    // Learned pedestals are colourless and shared; only unlearned ones need the group's colour. A
    // learned node therefore returns without looking up the statue group.
    if (learned) {
      return lang::Some(std::string(half ? "ability_node/basic/other/active_half_pedestal"
                                         : "ability_node/basic/other/active_pedestal"));
    }
    if (const auto color = get_color(); color.isSome()) {
      return lang::Some("ability_node/basic/" + color.get() + (half ? "/half_pedestal/inactive" : "/pedestal/inactive"));
    }
  }
  // Large on a board other than 1 ends here, as does a kind not named above. The colour is looked
  // up again just for the message, so an error in that lookup would replace 2241.
  const auto color = get_color();
  const std::string colorText = color.isSome() ? "Some(" + color.get() + ")" : "None";
  throw error::ClientError(2241, "学习状况 " + std::string(learned ? "true" : "false") + ", 台座: " +
                                     lang::intToText(kind.value) + ", 色: " + colorText + ", 面板编号: " +
                                     lang::intToText(board) + " 没有与之相对应的台座图片");
}

AbilityDescriptionMode OwnedManaNodeLogic::get_descriptionMode() const {
  // Size is tested before learning, so a node that is not large stays in mode Add even after it is
  // learned. Only large nodes move from FirstAquire to Current.
  if (!get_isLarge()) return AbilityDescriptionMode::Add{};
  if (get_hasLearned()) return AbilityDescriptionMode::Current{character_};
  return AbilityDescriptionMode::FirstAquire{};
}

std::string OwnedManaNodeLogic::get_name() const {
  const auto content = get_ability();
  if (content == nullptr) return logicAssets_->getUiString("ability_node_episode_node_name");
  return content->getName(get_descriptionMode());
}

// The mode matters only to nodes with content. An episode node chooses its text by whether it is
// learned, and only the text before learning carries the character's name.
std::string OwnedManaNodeLogic::getDescriptionWithMode(const AbilityDescriptionMode& mode) const {
  const auto content = get_ability();
  if (content != nullptr) return content->getDescription(mode);
  if (get_hasLearned()) return logicAssets_->getUiString("ability_node_episode_node_description_after_learn");
  return logicAssets_->getUiStringWithContext("ability_node_episode_node_description_before_learn",
                                              {{"name", character_->get_name()}});
}

bool OwnedManaNodeLogic::isSufficientLevel() const {
  const auto level = getRequiredLevel();
  // No required level means the test passes, and a level equal to the requirement is enough.
  return level.isNone() || character_->get_level() >= level.get();
}

bool OwnedManaNodeLogic::isSufficientItems(const std::map<lang::Int, std::int64_t>& owned) const {
  return fulfilledRequiredItems(owned, getRequiredItems());
}

ManaNodeGettingState OwnedManaNodeLogic::getGettingStateWith(std::int64_t mana,
                                                             const std::map<lang::Int, std::int64_t>& ownedItems,
                                                             const std::vector<ManaNodeCompositeId>& learnedIds) const {
  // Learning is judged by the ids passed in, not by character_, so this result can differ from
  // get_hasLearned if the two come from different states. Both this node and its parent are looked
  // up in the same list.
  const auto learned = [&](ManaNodeCompositeId id) {
    return std::find(learnedIds.begin(), learnedIds.end(), id) != learnedIds.end();
  };
  if (learned(id_)) return ManaNodeGettingState::Gotten{};
  // With the parent learned, 500 mana held against 800 required, enough items and too low a level,
  // the reasons are InsufficientMana and then InsufficientLevel.
  std::vector<ManaNodeUngettableReason> reasons;
  const auto& parent = get_parent();
  if (parent.isSome() && !learned(parent.get())) reasons.push_back(ManaNodeUngettableReason::UngottenParentNode);
  if (!isSufficientMana(mana)) reasons.push_back(ManaNodeUngettableReason::InsufficientMana);
  if (!isSufficientItems(ownedItems)) reasons.push_back(ManaNodeUngettableReason::InsufficientItem);
  if (!isSufficientLevel()) reasons.push_back(ManaNodeUngettableReason::InsufficientLevel);
  if (reasons.empty()) return ManaNodeGettingState::Gettable{};
  return ManaNodeGettingState::Ungettable{std::move(reasons)};
}

ManaNodeGettingState OwnedManaNodeLogic::getGettingState(const PlayerForManaNode& player,
                                                         const OwnedCharacterForManaNode& owner) const {
  std::map<lang::Int, std::int64_t> owned;
  // Each required id gets an entry, with 0 for an item the player lacks. Items the node does not
  // need are not asked for.
  for (const lang::Int id : requiredItemIds()) owned[id] = player.getItemNumber(master::generated::ItemId{id});
  // The learned ids come from owner but the level test reads character_, so both must stand for
  // the same character.
  return getGettingStateWith(player.getExactMana(), owned, owner.get_learnedAbilities());
}

RequiredItems OwnedManaNodeLogic::getShortageItems(const PlayerForManaNode& player) const {
  const RequiredItems required = getRequiredItems();
  RequiredItems out;
  for (const lang::Int id : required.rawKeys()) {
    // Short exactly when fewer are owned than required (the test the getting
    // state makes); a wrapped difference would flip that at the limits. The
    // count itself is the 32-bit difference.
    const lang::Int need = required.get(id);
    const lang::Int owned = player.getItemNumber(master::generated::ItemId{id});
    // With 10 needed and 7 owned the entry is 3; with 10 or more owned the item gets no entry. An
    // empty result thus means that no item is short.
    if (owned < need) out.set(id, lang::wrapSub(need, owned));
  }
  return out;
}

}  // namespace vavuzav::common::data::ability::mana
