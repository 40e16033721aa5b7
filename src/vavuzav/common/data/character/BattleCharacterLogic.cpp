/*
 * Works out what a party member is worth in battle from its master data and the few progress
 * values it holds. Most answers about skills and abilities take one path: the learned node ids
 * become node logics bound to this member, the inherited rules turn those into levels and powers,
 * and these build the skill or ability objects. A unison partner is asked through the same methods
 * for its own result, which is then cut to a quarter or filtered by whether it may be lent.
 * Because nothing is cached, a changed field shows in the next query, and asking twice does the
 * work twice. The node queries need the member to be held by a shared pointer already.
 */
#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/ability/BattleAbilityListTools.hpp"
#include "vavuzav/common/data/ability/CharacterGroupIdTools.hpp"
#include "vavuzav/common/data/ability/InitialAbilityCountTools.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindTools.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/common/tools/StringExtended.hpp"

namespace vavuzav::common::data::character {

namespace {

namespace mana = ability::mana;

// The member as the node logics it hands out reach it: they own it, and it
// keeps none of them, so nothing is held in a circle.
class NodeOwner final : public mana::OwnedCharacterForManaNode {
 public:
  explicit NodeOwner(std::shared_ptr<const BattleCharacterLogic> c) : c_(std::move(c)) {}

  master::generated::CharacterId get_id() const override { return c_->get_id(); }
  lang::Int get_rarity() const override { return c_->get_rarity(); }
  std::string get_name() const override { return c_->get_name(); }
  mana::ManaNodeCharacterPart manaNodeMasterTable() const override { return c_->manaNodeMasterTable(); }
  mana::ManaBoardCharacterPart manaBoardMasterTable() const override { return c_->manaBoardMasterTable(); }
  std::shared_ptr<const ability::AbilityLogic> getAbilityWithPowerAt(lang::Int slot, lang::Int power) const override {
    return c_->getAbilityWithPowerAt(slot, power);
  }
  std::vector<std::shared_ptr<const ability::AbilityLogic>> getMaxAbilities() const override {
    return c_->getMaxAbilities();
  }
  std::string getMaxActionSkillName() const override { return c_->getMaxActionSkillName(); }
  std::vector<mana::ManaNodeCompositeId> getManaNodeIds() const override { return c_->getManaNodeIds(); }
  std::vector<mana::ManaBoardIndex> getManaBoardIndexes() const override { return c_->getManaBoardIndexes(); }
  bool hasLearnedManaNode(mana::ManaNodeCompositeId id) const override { return c_->hasLearnedManaNode(id); }
  lang::Int get_level() const override { return c_->get_level(); }
  std::shared_ptr<const ability::AbilityLogic> getSelfAbilityAt(lang::Int slot) const override {
    return c_->getSelfAbilityAt(slot);
  }
  // Returns a copy: a list already handed out does not follow a later change of the member's
  // field, while the next call does.
  std::vector<mana::ManaNodeCompositeId> get_learnedAbilities() const override { return c_->abilities; }

 private:
  // A strong reference, so a node logic that outlives its caller still has its member, and through
  // it the member's partner and equipment.
  std::shared_ptr<const BattleCharacterLogic> c_;
};

// A quarter of the partner's value, moved 1e-10 away from zero and cut.
lang::Int unisonShare(lang::Int partnerValue) { return math::tolerantTrunc(0.25 * static_cast<double>(partnerValue)); }

// A vector of one pointer type does not convert to a vector of another, so the pointers are copied
// over one by one for the inherited rules. The nodes themselves are shared, not copied.
ManaNodes asNodes(const OwnedManaNodes& nodes) { return ManaNodes(nodes.begin(), nodes.end()); }

// A linear search that keeps no index, so testing a whole board costs its node count times the
// number of learned ids.
template <class T>
bool containsValue(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Either pointer may be null, which means no partner or no equipment. The record holds neither, so
// whoever builds the member must supply them separately.
BattleCharacterLogic::BattleCharacterLogic(const party::BattleCharacterData& record,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                                           std::shared_ptr<const BattleCharacterLogic> unison,
                                           std::shared_ptr<const EquipmentForCharacter> equip)
    : GeneralCharacterLogic(record.id.value, std::move(logicAssets)),
      unisonCharacter(std::move(unison)),
      equipment(std::move(equip)),
      abilities(record.mana_node_ids),
      evolutionLevel(record.evolution_level.value),
      experience(record.exp.value),
      learnedEpisodeNodeCount(record.episode_learn_count),
      abilitySoulSlot(record.ability_soul_slot),
      overLimitStep(record.over_limit_step.value) {}

// Fills the seven values that the constructor reads. Partner and equipment are not part of the
// record, so a member rebuilt from it has the same stats only if both are passed in again.
party::BattleCharacterData BattleCharacterLogic::getBattleCharacter() const {
  party::BattleCharacterData out;
  out.id = get_id();
  out.mana_node_ids = abilities;
  out.evolution_level = {evolutionLevel};
  out.exp = {experience};
  out.episode_learn_count = learnedEpisodeNodeCount;
  out.ability_soul_slot = abilitySoulSlot;
  out.over_limit_step = {overLimitStep};
  return out;
}

// shared_from_this throws std::bad_weak_ptr while no shared pointer owns the object, and that
// includes the time the constructor runs. Everything that goes through the learned nodes, such as
// skill levels and ability powers, has the same precondition. The cast needs no runtime check,
// since this object is a BattleCharacterLogic.
std::shared_ptr<const BattleCharacterLogic> BattleCharacterLogic::self() const {
  return std::static_pointer_cast<const BattleCharacterLogic>(shared_from_this());
}

// Level and stats.

lang::Int BattleCharacterLogic::getPlusValueByEquipment(EquipmentPlusValueKind kind) const {
  return equipment ? equipment->getPlusValue(kind) : 0;
}

// The partner's share is cut to a whole number before it is added. With base 1000, evolution 100,
// equipment 50 and a partner of 403 HP, the share is 100.75 cut to 100, and the result is 1250.
// The partner answers with its own full get_hp, so a quarter of its equipment bonus is included.
lang::Int BattleCharacterLogic::get_hp() const {
  const lang::Int share = unisonCharacter ? unisonShare(unisonCharacter->get_hp()) : 0;
  return lang::wrapAdd(
      lang::wrapAdd(lang::wrapAdd(get_baseHp(), get_hpAdditionByEvolutionary()),
                    getPlusValueByEquipment(EquipmentPlusValueKind::Hp)),
      share);
}

// Has to stay in step with get_hp: the same four parts, with the partner asked for its full
// attack.
lang::Int BattleCharacterLogic::get_atk() const {
  const lang::Int share = unisonCharacter ? unisonShare(unisonCharacter->get_atk()) : 0;
  return lang::wrapAdd(
      lang::wrapAdd(lang::wrapAdd(get_baseAtk(), get_atkAdditionByEvolutionary()),
                    getPlusValueByEquipment(EquipmentPlusValueKind::Attack)),
      share);
}

// The partner must be asked for its evolutionary value too. If get_hp were used here, a quarter of
// its equipment would slip in: for 400 HP plus 40 from equipment, the share would be 110 instead
// of 100.
lang::Int BattleCharacterLogic::get_evolutionaryHp() const {
  const lang::Int share = unisonCharacter ? unisonShare(unisonCharacter->get_evolutionaryHp()) : 0;
  return lang::wrapAdd(lang::wrapAdd(get_baseHp(), get_hpAdditionByEvolutionary()), share);
}

lang::Int BattleCharacterLogic::get_evolutionaryAtk() const {
  const lang::Int share = unisonCharacter ? unisonShare(unisonCharacter->get_evolutionaryAtk()) : 0;
  return lang::wrapAdd(lang::wrapAdd(get_baseAtk(), get_atkAdditionByEvolutionary()), share);
}

// Action skills and power flip.

lang::Int BattleCharacterLogic::get_actionSkillLevel() const {
  // Builds a fresh logic for every learned node just to derive one number, so keep the result when
  // it is needed repeatedly.
  return getActionSkillLevel(asNodes(getLearnedManaNodes()));
}

lang::Int BattleCharacterLogic::get_actionSkillEvolution() const {
  return getActionSkillEvolution(asNodes(getLearnedManaNodes()), evolutionLevel);
}

skill::ActionSkillReference BattleCharacterLogic::getSelfActionSkillReference() const {
  // Evolution and level each walk the learned nodes on their own, so one reference builds the
  // whole node list twice.
  return skill::ActionSkillReference(values->action_skill, get_actionSkillEvolution(), get_actionSkillLevel(),
                                     get_level());
}

std::shared_ptr<const data::skill::ActionSkillLogic> BattleCharacterLogic::getSelfActionSkill() const {
  return std::make_shared<const data::skill::ActionSkillLogic>(getSelfActionSkillReference(), get_element(),
                                                               logicAssets);
}

std::string BattleCharacterLogic::getSelfActionSkillName() const {
  return tools::StringExtended::stripNewLineCharacters(getSelfActionSkill()->values->name);
}

std::vector<std::shared_ptr<const data::skill::ActionSkillLogic>> BattleCharacterLogic::getActionSkills() const {
  // The own skill comes first and is added without a condition, so the list is never empty;
  // get_skillWeight divides by its size and relies on that.
  std::vector<std::shared_ptr<const data::skill::ActionSkillLogic>> out{getSelfActionSkill()};
  if (unisonCharacter) {
    // Asks for the partner's self skill, not its getActionSkills, so a partner's own partner can
    // never add a third. The skill is built from the partner's nodes and level, not from this
    // member's.
    auto lent = unisonCharacter->getSelfActionSkill();
    if (lent->get_unisonable()) out.push_back(std::move(lent));
  }
  return out;
}

std::vector<skill::ActionSkillReference> BattleCharacterLogic::getActionSkillReferences() const {
  std::vector<skill::ActionSkillReference> out;
  for (const auto& s : getActionSkills()) out.push_back(s->reference);
  return out;
}

std::vector<std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl>>
BattleCharacterLogic::getUniqueCharacterAction() const {
  std::vector<std::shared_ptr<const ::vavuzav::battle::action::dsl::ActionDsl>> out;
  for (const auto& s : getActionSkills()) out.push_back(s->get_program());
  return out;
}

double BattleCharacterLogic::get_skillWeight() const {
  const auto skills = getActionSkills();
  // An integer sum, which wraps as every integer addition does (as the
  // squad member's skill points do); the mean is real.
  lang::Int sum = 0;
  for (const auto& s : skills) sum = lang::wrapAdd(sum, s->get_skillWeight());
  // Both sides become real before the division, so halves survive: weights 400 and 501 give 450.5,
  // where an integer division would give 450.
  return static_cast<double>(sum) / static_cast<double>(skills.size());
}

std::shared_ptr<const data::skill::PowerFlipLogic> BattleCharacterLogic::getPowerFlipAction() const {
  return std::make_shared<const data::skill::PowerFlipLogic>(powerFlipActionId, get_element(), logicAssets);
}

// Learned mana nodes.

bool BattleCharacterLogic::hasLearnedManaNode(mana::ManaNodeCompositeId id) const {
  // Only membership in the list counts. Whether the id lies on one of this character's boards is
  // not asked.
  return containsValue(abilities, id);
}

std::shared_ptr<const mana::OwnedManaNodeLogic> BattleCharacterLogic::getOwnedManaNodeLogic(
    mana::ManaNodeCompositeId id) const {
  return std::make_shared<const mana::OwnedManaNodeLogic>(id, std::make_shared<const NodeOwner>(self()), logicAssets);
}

// The ids are not checked against the learned ones: getManaNodes passes ids that may be unlearned
// and expects a logic for them as well. Order is kept, and a repeated id yields a second logic.
OwnedManaNodes BattleCharacterLogic::getOwnedManaNodes(const std::vector<mana::ManaNodeCompositeId>& ids) const {
  // One owner serves the whole batch, so the nodes share it instead of each allocating another.
  const auto owner = std::make_shared<const NodeOwner>(self());
  OwnedManaNodes out;
  for (const auto id : ids) out.push_back(std::make_shared<const mana::OwnedManaNodeLogic>(id, owner, logicAssets));
  return out;
}

OwnedManaNodes BattleCharacterLogic::getLearnedManaNodes() const { return getOwnedManaNodes(abilities); }

OwnedManaNodes BattleCharacterLogic::getManaNodes() const { return getOwnedManaNodes(getManaNodeIds()); }

// Abilities.

lang::Int BattleCharacterLogic::getAbilityPowerAt(lang::Int slot) const {
  // Only this member's learned nodes count towards the power; the partner's nodes act on the
  // partner's own slots.
  return getPlusValueByManaNodes(asNodes(getLearnedManaNodes()), ManaNodePlusValueKind::Ability{slot});
}

std::shared_ptr<const ability::AbilityLogic> BattleCharacterLogic::getSelfAbilityAt(lang::Int slot) const {
  return getAbilityWithPowerAt(slot, getAbilityPowerAt(slot));
}

std::vector<std::shared_ptr<const ability::AbilityLogic>> BattleCharacterLogic::getSelfAbilitySlots(
    bool unisonNumbering) const {
  // With unisonNumbering true the abilities carry the numbers of lent ones (1001 to 1003),
  // otherwise those of own slots (1 to 3). The powers come from this member's nodes in both cases.
  return getSelfAbilitySlot(asNodes(getLearnedManaNodes()), unisonNumbering);
}

std::vector<std::shared_ptr<const ability::AbilityLogic>> BattleCharacterLogic::getOpitionAbilitiesWithoutAbilitySoul()
    const {
  auto out = getSelfAbilitySlots(false);
  if (unisonCharacter) {
    // The partner builds these from its own nodes, and the lent numbering keeps its slot 1 apart
    // from this member's slot 1.
    for (auto& lent : unisonCharacter->getSelfAbilitySlots(true)) {
      // An ability that may not be lent becomes null instead of being left out, so the position
      // still tells the slot: the partner's slot 2 stays at index 4, behind the three own slots.
      if (lent && !lent->get_unisonable()) lent = nullptr;
      out.push_back(std::move(lent));
    }
  }
  return out;
}

std::vector<std::shared_ptr<const ability::AbilityLogic>> BattleCharacterLogic::getAbilitiesWithoutAbilitySoul() const {
  auto out = getOpitionAbilitiesWithoutAbilitySoul();
  // From here on the position no longer tells the slot; only the order is kept. Callers that need
  // the slot by position must use the list with the nulls.
  std::erase(out, nullptr);
  return out;
}

std::shared_ptr<const ability::AbilitySoulAbilityLogic> BattleCharacterLogic::getAbilitySoulAbility() const {
  if (abilitySoulSlot.isNone()) return nullptr;
  return ability::AbilitySoulAbilityLogic::createForAbilitySoul(abilitySoulSlot.get(), logicAssets);
}

// Only the member's own soul joins the list. The partner contributes its slot abilities, but
// neither its soul nor its equipment's ability.
std::vector<std::shared_ptr<const ability::ComparableAbility>> BattleCharacterLogic::getAbilities() const {
  std::vector<std::shared_ptr<const ability::ComparableAbility>> out;
  for (auto& a : getAbilitiesWithoutAbilitySoul()) out.emplace_back(std::move(a));
  if (auto soul = getAbilitySoulAbility()) out.emplace_back(std::move(soul));
  if (equipment) out.emplace_back(equipment->getCurrentAbility());
  return out;
}

// The same holders in the same order, as the battle set-up reads them.
std::vector<std::shared_ptr<const ability::BattleAbilityPeek>> BattleCharacterLogic::getBattleAbilities() const {
  // The order is written out by hand here and in getAbilities, so a holder added to one must be
  // added to the other at the same place.
  std::vector<std::shared_ptr<const ability::BattleAbilityPeek>> out;
  for (auto& a : getAbilitiesWithoutAbilitySoul()) out.emplace_back(std::move(a));
  if (auto soul = getAbilitySoulAbility()) out.emplace_back(std::move(soul));
  if (equipment) out.emplace_back(equipment->getCurrentAbility());
  return out;
}

void BattleCharacterLogic::iterAbilities(const std::function<void(const ability::ComparableAbility&)>& f) const {
  // The list that owns the abilities lives only for this loop, so f must not keep the reference
  // after it returns.
  for (const auto& a : getAbilities()) f(*a);
}

std::map<lang::Int, lang::Option<IndexedAbility>> BattleCharacterLogic::getSelfIndexedAbilities() const {
  // The three keys exist from the start, so a reader finds slots 1 to 3 even when nothing can be
  // shown there.
  std::map<lang::Int, lang::Option<IndexedAbility>> out{{1, lang::None}, {2, lang::None}, {3, lang::None}};
  std::map<lang::Int, ManaNodes> learnedBySlot;
  // Gathers the learned nodes by slot first, because the ability of a slot is built from all its
  // learned nodes together. Nodes that belong to no ability slot are passed over.
  for (const auto& node : getLearnedManaNodes()) {
    const auto slot = node->getAbilitySlotIndex();
    if (slot.isSome()) learnedBySlot[slot.get()].push_back(node);
  }
  for (const auto& [slot, nodes] : learnedBySlot) {
    out[slot] = lang::Some(IndexedAbility{getAbilityLogicAtSlotIndex(nodes, slot), true});
  }
  // Fills the slots that have no learned node. If two nodes of slot 1 are learned and the boards
  // hold nodes for slots 1, 2 and 3, slot 1 is built from both and marked true, while slots 2 and
  // 3 are each built from one node and marked false.
  for (const auto& node : getMaxManaNodes()) {
    const auto slot = node->getAbilitySlotIndex();
    if (slot.isNone() || learnedBySlot.contains(slot.get())) continue;
    // Marks the slot as taken, so a later node of the same slot is skipped. Without this the last
    // node on the boards would replace the first. The loop over learned slots has finished by now,
    // so the entry is not mistaken for a learned one.
    learnedBySlot[slot.get()] = {node};
    out[slot.get()] = lang::Some(IndexedAbility{getAbilityLogicAtSlotIndex({node}, slot.get()), false});
  }
  return out;
}

// Leader ability.

std::string BattleCharacterLogic::getLeaderAbilityName() const {
  const auto leader = getLeaderAbility();
  return leader ? leader->get_name() : logicAssets->getUiString("leader_ability_none");
}

std::string BattleCharacterLogic::getLeaderAbilityDescription(bool newline) const {
  const auto leader = getLeaderAbility();
  return leader ? leader->getDescription(newline) : logicAssets->getUiString("substitute_for_empty_string");
}

// Battle rules.

ability::BattleAbilitySource BattleCharacterLogic::getAvailableAbilities(const ability::BattlePartyForAbility& party,
                                                                         lang::Int memberIndex,
                                                                         const quest::id::QuestIdGroupKind& quest) const {
  // The test holds the quest by reference, so it may be used only while this call runs.
  return getAvailableAbilitiesWithCond(party, memberIndex, [&quest](const auto& range) {
    return containsQuestReverse(quest, range);
  });
}

ability::BattleAbilitySource BattleCharacterLogic::getAvailableAbilitiesWithCond(
    const ability::BattlePartyForAbility& party, lang::Int memberIndex, const QuestRangeTest& accept) const {
  // The characters build every holder without a range, which contains
  // every quest; the test still asks each holder for its own.
  const auto leader = getLeaderAbility();
  // The leader ability is passed as a plain pointer, null when the character has none. The local
  // variable above owns it for the length of the call.
  return ability::BattleAbilityListTools::build(getBattleAbilities(), accept, leader.get(), *this, party, memberIndex);
}

bool BattleCharacterLogic::containsQuestReverse(const quest::id::QuestIdGroupKind& quest,
                                                const lang::Option<quest::id::QuestRangeReferenceIdKind>& range) {
  return quest::id::QuestRangeReferenceIdKindTools::containsQuest(range, quest);
}

lang::Int BattleCharacterLogic::getInstantAbiltyCountWithoutLimit(const ability::instant::InitialAbilityTriggerKind& kind,
                                                                  const ability::BattlePartyForAbility& party,
                                                                  lang::Int memberIndex) const {
  return ability::InitialAbilityCountTools::countWithoutLimit(kind, *this, party, memberIndex);
}

lang::Int BattleCharacterLogic::getInstantAbiltyCount(const ability::instant::InitialAbilityTriggerKind& kind,
                                                      const ability::BattlePartyForAbility& party,
                                                      lang::Int memberIndex) const {
  return ability::InitialAbilityCountTools::count(kind, *this, party, memberIndex);
}

// Character groups and the partner.

bool BattleCharacterLogic::matchCharacterGroup(const ability::OrCharacterGroup& groups) const {
  using G = ability::CharacterGroup;
  // The groups are alternatives and the first match decides: a character of another element still
  // matches a list of element and gender if its gender fits. An empty list matches nobody.
  for (const auto& g : groups.value) {
    // getIf gives null for a group of another kind, so at most one of the five tests can apply to
    // a group. A new kind of group would match nobody until it gets a test here.
    if (const auto* e = g.getIf<G::Element>(); e && e->element == get_element()) return true;
    if (const auto* s = g.getIf<G::Speciality>(); s && s->speciality == specialityType) return true;
    if (const auto* r = g.getIf<G::Race>(); r && containsValue(get_races(), r->race)) return true;
    if (const auto* x = g.getIf<G::Gender>(); x && x->gender == get_gender()) return true;
    if (const auto* t = g.getIf<G::CharacterTag>(); t && containsValue(get_characterTags(), t->tag)) return true;
  }
  return false;
}

// Adds to the caller's set and never clears it, so one set can be passed through several members
// and its size then counts the distinct values. Two members of one element and a third of another
// leave two ids.
void BattleCharacterLogic::getVariety(std::set<std::string>& ids, ability::instant::PartyCharacterVarietyKind kind) const {
  using K = ability::instant::PartyCharacterVarietyKind;
  switch (kind) {
    case K::Element:
      ids.insert(ability::CharacterGroupIdTools::fromElement(get_element()).value);
      break;
    case K::Race:
      // A character may have several races and adds an id for each, so a single member can raise
      // the count by more than one.
      for (const auto& race : get_races()) ids.insert(ability::CharacterGroupIdTools::fromRace(race).value);
      break;
    case K::Speciality:
      ids.insert(ability::CharacterGroupIdTools::fromSpecialityType(specialityType).value);
      break;
  }
}

std::vector<general::ElementKind> BattleCharacterLogic::getUnisonElements() const {
  if (!unisonCharacter) return {};
  // Holds at most one entry; the list form lets a missing partner be expressed as empty.
  return {unisonCharacter->get_element()};
}

std::vector<master::generated::RaceId> BattleCharacterLogic::getUnisonRaces() const {
  if (!unisonCharacter) return {};
  return unisonCharacter->get_races();
}

lang::Option<ability::GenderKind> BattleCharacterLogic::getUnisonGender() const {
  if (!unisonCharacter) return lang::None;
  return lang::Some(unisonCharacter->get_gender());
}

lang::Option<ability::SpecialityType> BattleCharacterLogic::getUnisonSpecialityType() const {
  if (!unisonCharacter) return lang::None;
  return lang::Some(unisonCharacter->specialityType);
}

std::vector<master::generated::CharacterTagId> BattleCharacterLogic::getUnisonCharacterTags() const {
  if (!unisonCharacter) return {};
  return unisonCharacter->get_characterTags();
}

std::shared_ptr<const ability::AbilitySoulAbilityLogic> BattleCharacterLogic::getUnisonAbilitySoulAbility() const {
  // For information about the partner only: this soul is not among the holders that getAbilities
  // and getBattleAbilities return.
  return unisonCharacter ? unisonCharacter->getAbilitySoulAbility() : nullptr;
}

// Mana-board progress.

bool BattleCharacterLogic::hasLearnedAllManaNodeOfManaBoard(mana::ManaBoardIndex board) const {
  if (!existsManaBoard(board)) return false;
  for (const auto id : getManaNodeIdsOfManaBoard(board))
    if (!hasLearnedManaNode(id)) return false;
  return true;
}

bool BattleCharacterLogic::hasLearnedAllManaNode() const {
  // A character without boards passes, since there is nothing left to fail the loop.
  for (const auto board : getManaBoardIndexes())
    if (!hasLearnedAllManaNodeOfManaBoard(board)) return false;
  return true;
}

lang::Int BattleCharacterLogic::get_numLearnedManaNodesExceptEpisode() const {
  // The learned ids include the episode nodes, so 30 ids with 4 episode nodes give 26. Nothing
  // ties the stored count to the list: 3 ids with a count of 5 give -2.
  return lang::wrapSub(static_cast<lang::Int>(abilities.size()), learnedEpisodeNodeCount);
}

std::vector<mana::ManaBoardOpenRequiredCondition> BattleCharacterLogic::getRequiredConditionsToOpenManaBoard(
    mana::ManaBoardIndex board) const {
  using C = mana::ManaBoardOpenRequiredCondition;
  std::vector<C> out;
  // Must come before the table lookup, so that board 1 needs no condition row.
  if (board.value <= 1) return out;
  // The row is read before the first condition is tested, so a missing one fails even for a member
  // that is still short of the level.
  const auto row = logicAssets->getMasterTable<BoardOpenConditionTable>()->get_data().get(get_rarity())->get(board.value);
  // The conditions are gathered, not cut off at the first unmet one. For board 3 at level 70 of
  // 80, with board 2 finished and over-limit step 1 where 3 is required, the result is level 80
  // and over-limit step 3.
  if (get_level() < get_baseLevelCap()) out.push_back(C::Level{get_baseLevelCap()});
  const mana::ManaBoardIndex previous{board.value - 1};
  // Looks at the directly preceding board only; gaps on earlier boards are not reported.
  if (!hasLearnedAllManaNodeOfManaBoard(previous)) out.push_back(C::LearnAllNodes{previous});
  // Reports the step that must be reached, not how many steps are lacking.
  if (overLimitStep < row->required_over_limit_step) out.push_back(C::OverLimit{row->required_over_limit_step});
  return out;
}

lang::Int BattleCharacterLogic::getMaxOpenableManaBoard() const {
  const auto rows = logicAssets->getMasterTable<BoardOpenConditionTable>()->get_data().getOption(get_rarity());
  if (rows.isNone()) return 1;
  // The level condition is the same for every board above 1, so it is tested once before the loop.
  if (get_level() < get_baseLevelCap()) return 1;
  const auto boards = getManaBoardIndexes();
  lang::Int b = 2;
  // Here b is the board being tested, and the loop stops at the first one that fails. The missing
  // row ends it at the latest, so there is no upper bound to maintain.
  for (;; ++b) {
    const auto row = rows.get()->getOption(b);
    if (row.isNone()) break;
    // The rows are kept by rarity, not by character, so they may name a board this character does
    // not have.
    if (!containsValue(boards, mana::ManaBoardIndex{b})) break;
    // As the chain starts at board 2, reaching board b means that all boards below b - 1 have been
    // found complete already.
    if (!hasLearnedAllManaNodeOfManaBoard({b - 1})) break;
    if (overLimitStep < row.get()->required_over_limit_step) break;
  }
  // The last board that passed. If board 1 is complete and board 2 is not, b = 2 can pass and b =
  // 3 fails, giving 2; if b = 2 itself fails, the result is 1.
  return b - 1;
}

}  // namespace vavuzav::common::data::character
