/*
 * Builds a party member from a save record and keeps the two in step, because the inherited
 * calculations read cached fields while the record holds the stored state. Questions about levels,
 * mana nodes and over-limit steps combine those caches with the record, the player's mana and
 * items, and the master tables. Trial calculations work on local copies or on a detached
 * character, so asking them leaves the save data alone. Over-limit rules are delegated to a helper
 * that holds a shared pointer back to this object.
 */
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardTables.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"
#include "vavuzav/common/data/character/OwnedOverLimitLogic.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechRepository.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::character {

namespace {

namespace mana = ability::mana;

// Copies the fields that the party member base needs. A field left out here would keep its default
// in the base after construction.
party::BattleCharacterData memberRecordOf(const save::CharacterSaveData& r) {
  party::BattleCharacterData out;
  out.ability_soul_slot = r.ability_soul_slot;
  out.episode_learn_count = r.episode_learn_count;
  out.evolution_level = r.evolution_level;
  out.exp = r.exp;
  out.id = r.id;
  out.mana_node_ids = r.mana_node_ids;
  out.over_limit_step = r.over_limit_step;
  return out;
}

bool containsNode(const std::vector<mana::ManaNodeCompositeId>& ids, mana::ManaNodeCompositeId id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The items held, as the exact budget the mana node tests take.
std::map<lang::Int, std::int64_t> exactItems(const std::map<lang::Int, lang::Int>& owned) {
  // Widens each count to 64 bits, so that subtracting costs across many nodes stays exact.
  return {owned.begin(), owned.end()};
}

}  // namespace

// The base is initialized before the members, so the record is read there while the pointer is
// still held and is moved into its member afterwards. The record must not be null.
OwnedCharacterLogic::OwnedCharacterLogic(std::shared_ptr<save::CharacterSaveData> record,
                                         std::shared_ptr<const PlayerForCharacter> owner,
                                         std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                                         std::shared_ptr<const BattleCharacterLogic> unison)
    : BattleCharacterLogic(memberRecordOf(*record), std::move(logicAssets), std::move(unison)),
      characterSaveData(std::move(record)),
      player(std::move(owner)) {}

// Level and experience.

lang::Int OwnedCharacterLogic::get_currentMaxExperience() const {
  // The maximum is the lowest experience that reaches the capped level, so experience above it
  // counts as overflow.
  return levelLogic.getLowestExperienceByLevel(get_currentLevelCap());
}

lang::Option<lang::Int> OwnedCharacterLogic::getTotalExperienceToNextLevel() const {
  const lang::Int level = get_level();
  if (level == get_currentLevelCap()) return lang::None;
  return lang::Some(levelLogic.getLowestExperienceByLevel(lang::wrapAdd(level, 1)));
}

// With 150 experience and a next level starting at 300, the answer is 150. The cap's None is
// passed on.
lang::Option<lang::Int> OwnedCharacterLogic::getExperienceToNextLevel() const {
  const auto total = getTotalExperienceToNextLevel();
  if (total.isNone()) return lang::None;
  return lang::Some(lang::wrapSub(total.get(), experience));
}

// Progress is measured from the start of the current level, not from zero: with a level running
// from 100 to 300, 150 experience gives 50 / 200 = 0.25. The casts come before the division, which
// would otherwise drop the fraction.
double OwnedCharacterLogic::getRatioOfExperienceToNextLevel() const {
  const auto total = getTotalExperienceToNextLevel();
  if (total.isNone()) return 1;
  const lang::Int low = levelLogic.getLowestExperienceByLevel(get_level());
  return static_cast<double>(lang::wrapSub(experience, low)) / static_cast<double>(lang::wrapSub(total.get(), low));
}

lang::Int OwnedCharacterLogic::convertPooledExperienceFromOverflowed(lang::Int gained, double rate) const {
  const lang::Int sum = lang::wrapAdd(experience, gained);
  const lang::Int max = get_currentMaxExperience();
  if (sum <= max) return 0;
  return lang::toInt(std::ceil(static_cast<double>(lang::wrapSub(sum, max)) * rate));
}

// Mana nodes and boards.

bool OwnedCharacterLogic::existsGettableManaNode(const std::vector<mana::ManaNodeCompositeId>& ids) const {
  // Tests each node by itself against the player's full mana and items. A true result therefore
  // means one node is affordable, not that several are together.
  const auto& learned = characterSaveData->mana_node_ids;
  const auto items = exactItems(player->getOwnedItems());
  const auto boards = logicAssets->getMasterTable<mana::ManaBoardTable>()->get_data().get(id);
  for (const auto node : ids) {
    if (containsNode(learned, node)) continue;
    // An unlearned id must name a node on this character's boards, since the row found is
    // dereferenced directly.
    const auto& row = *boards->get(mana::ManaNodeMultipliedIdTools::boardIndexOf(node).value)
                           ->get(mana::ManaNodeMultipliedIdTools::nodeNumberOf(node));
    // A node without a parent can start a board; another node waits until its parent is in the
    // record's learned list.
    if (row.parent.isSome() && !containsNode(learned, row.parent.get())) continue;
    const auto logic = getManaNode(node);
    if (logic->isSufficientMana(player->getExactMana()) && logic->isSufficientLevel() &&
        logic->isSufficientItems(items)) {
      return true;
    }
  }
  return false;
}

mana::ManaNodeGettingState OwnedCharacterLogic::getManaNodeGettingStateByIds(
    const std::vector<mana::ManaNodeCompositeId>& ids, bool chain) const {
  // Exact, as each node's test is: what the nodes before leave of the mana
  // and of each item (a node needing fewer than 0 adds to it).
  std::map<lang::Int, std::int64_t> items = exactItems(player->getOwnedItems());
  std::int64_t budget = player->getExactMana();
  std::vector<mana::ManaNodeCompositeId> learned = characterSaveData->mana_node_ids;
  std::size_t gotten = 0;
  std::vector<mana::ManaNodeUngettableReason> reasons;
  for (const auto node : ids) {
    const auto logic = getManaNode(node);
    // Each node sees what the earlier ones left. With 100 mana and two nodes costing 60, the first
    // is tested against 100 and the second against 40, so the order of the ids matters.
    const auto state = logic->getGettingStateWith(budget, items, learned);
    if (state.is<mana::ManaNodeGettingState::Gotten>()) ++gotten;
    if (const auto* no = state.getIf<mana::ManaNodeGettingState::Ungettable>()) {
      reasons.insert(reasons.end(), no->reasons.begin(), no->reasons.end());
    }
    budget -= logic->get_requiredMana();
    const auto required = logic->getRequiredItems();
    for (const lang::Int item : required.rawKeys()) {
      const auto held = items.find(item);
      // Item counts stop at 0, while the mana budget may go negative: holding 3 of an item when 5
      // are required leaves 0. An item the player does not hold stays absent from the map.
      if (held != items.end()) held->second = std::max<std::int64_t>(0, held->second - required.get(item));
    }
    // Added after the node's own test, so it can satisfy the parent rule for later nodes without
    // making itself count as learned.
    if (chain) learned.push_back(node);
  }
  // One refusal outweighs the other states, and the reasons of the refused nodes are joined in
  // order, repeats included. An empty id list ends as Gotten, since 0 equals its size; a mix of
  // learned and gettable nodes ends as Gettable.
  if (!reasons.empty()) return mana::ManaNodeGettingState::Ungettable{std::move(reasons)};
  if (gotten == ids.size()) return mana::ManaNodeGettingState::Gotten{};
  return mana::ManaNodeGettingState::Gettable{};
}

// Learned nodes cost nothing here. An unlearned id listed twice is charged twice.
lang::Int OwnedCharacterLogic::getLearningManaNodeTotalManaByIds(
    const std::vector<mana::ManaNodeCompositeId>& ids) const {
  lang::Int total = 0;
  for (const auto node : ids)
    if (!hasLearnedManaNode(node)) total = lang::wrapAdd(total, getManaNode(node)->get_requiredMana());
  return total;
}

// Climbs from the target towards the root and stops below the first learned ancestor. For the
// chain 1, 2, 3, 4 with 1 learned, target 4 gives 2, 3, 4. The target is included even if it is
// already learned.
std::vector<mana::ManaNodeCompositeId> OwnedCharacterLogic::findNodeIdsFromLearnedNodeTo(
    mana::ManaNodeCompositeId target) const {
  std::vector<mana::ManaNodeCompositeId> path{target};
  auto candidate = getManaNode(target)->get_parent();
  // A parent chain that comes back on itself (a fault of the board rows)
  // would never end: each node is walked once.
  while (candidate.isSome() && !containsNode(path, candidate.get())) {
    const auto ancestor = candidate.get();
    if (hasLearnedManaNode(ancestor)) return path;
    path.insert(path.begin(), ancestor);
    candidate = getManaNode(ancestor)->get_parent();
  }
  return path;
}

std::shared_ptr<OwnedCharacterLogic> OwnedCharacterLogic::getNodesAcquiredCharacter(
    const std::vector<mana::ManaNodeCompositeId>& ids) const {
  // The nodes go into the copied record before the character is built, because the constructor
  // fills its caches from that record.
  auto record = std::make_shared<save::CharacterSaveData>(*characterSaveData);
  record->mana_node_ids.insert(record->mana_node_ids.end(), ids.begin(), ids.end());
  auto copy = std::make_shared<OwnedCharacterLogic>(record, player, logicAssets, unisonCharacter);
  // Checked once, so the copy rises by one level at most, however many nodes were added.
  if (copy->isAbilitiesEvolution(copy->evolutionLevel, copy->abilities)) {
    const lang::Int raised = lang::wrapAdd(copy->evolutionLevel, 1);
    if (raised < 0) {
      throw error::ClientError(2027, "角色进化等级必须在0以上 value:" + lang::intToText(raised));
    }
    copy->applyEvolutionLevel({raised});
  }
  return copy;
}

// Other questions.

bool OwnedCharacterLogic::isParticipatingInSomeParty() const {
  for (const auto& slots : player->getPartiesCharacterIds())
    for (const auto& slot : slots)
      if (slot.isSome() && slot.get() == get_id()) return true;
  return false;
}

// Over-limit.

std::shared_ptr<OwnedOverLimitLogic> OwnedCharacterLogic::getOwnedOverLimitLogic() const {
  // The cast down from the base pointer is valid because this object is an OwnedCharacterLogic.
  // The helper shares ownership of it, so shared ownership must already exist when this is called.
  return std::make_shared<OwnedOverLimitLogic>(logicAssets,
                                               std::static_pointer_cast<const OwnedCharacterLogic>(self()));
}

OverLimitState OwnedCharacterLogic::getOverLimitState(const std::vector<item::OwnedItemLogic>& ownedItems) const {
  return getOwnedOverLimitLogic()->getOverLimitState(ownedItems);
}

bool OwnedCharacterLogic::canOverLimit(const std::vector<item::OwnedItemLogic>& ownedItems) const {
  return !getOverLimitState(ownedItems).is<OverLimitState::Impossible>();
}

std::vector<master::generated::ItemId> OwnedCharacterLogic::getAwakingCrystalToOverLimit() const {
  return getOwnedOverLimitLogic()->getAwakingCrystalToOverLimit();
}

lang::Int OwnedCharacterLogic::getPossibleOverLimitCountByStack() const {
  // One duplicate pays for one step: 3 duplicates with 2 steps left give 2.
  return std::min(get_stack(), getRestOverLimitStep());
}

lang::Int OwnedCharacterLogic::getPossibleOverLimitCountByItem(const ability::mana::PlayerForManaNode& owner,
                                                               master::generated::ItemId item) const {
  const auto crystals = getAwakingCrystalToOverLimit();
  // An item that does not serve this character gives 0 however many are held. Otherwise one item
  // pays for one step, so 10 held with 4 steps left give 4.
  if (std::find(crystals.begin(), crystals.end(), item) == crystals.end()) return 0;
  return std::min(owner.getItemNumber(item), getRestOverLimitStep());
}

// Mutators.

void OwnedCharacterLogic::applyExperience(const lang::Option<CharacterExperience>& value) {
  if (value.isNone()) return;
  characterSaveData->exp = value.get();
  experience = value.get().value;
}

void OwnedCharacterLogic::applyEvolutionLevel(CharacterEvolutionLevel level) {
  characterSaveData->evolution_level = level;
  evolutionLevel = level.value;
}

void OwnedCharacterLogic::applyOverLimitStep(OverLimitStep step) {
  characterSaveData->over_limit_step = step;
  overLimitStep = step.value;
}

// The record takes a copy first and the cache then takes the vector by move; the reverse order
// would store a moved-from list in the record. Duplicates are kept.
void OwnedCharacterLogic::appendManaNodes(const std::vector<mana::ManaNodeCompositeId>& ids) {
  auto next = characterSaveData->mana_node_ids;
  next.insert(next.end(), ids.begin(), ids.end());
  characterSaveData->mana_node_ids = next;
  abilities = std::move(next);
}

// The reload covers the other cached values too, so changes made through another object over the
// same record also become visible here.
void OwnedCharacterLogic::applyLearnedEpisodeNodeCount(lang::Int count) {
  characterSaveData->episode_learn_count = count;
  applyCharacterSaveData();
}

void OwnedCharacterLogic::applyAbilitySoulSlot(ability::AbilitySoulId soul) {
  characterSaveData->ability_soul_slot = lang::Some(soul);
  applyCharacterSaveData();
}

void OwnedCharacterLogic::removeAbilitySoulSlot() {
  characterSaveData->ability_soul_slot = lang::None;
  applyCharacterSaveData();
}

// A newly cached record value has to be loaded here as well as in memberRecordOf, or it goes stale
// after a reload. The id is copied at construction and is not reloaded.
void OwnedCharacterLogic::applyCharacterSaveData() {
  const auto& r = *characterSaveData;
  abilities = r.mana_node_ids;
  evolutionLevel = r.evolution_level.value;
  experience = r.exp.value;
  learnedEpisodeNodeCount = r.episode_learn_count;
  abilitySoulSlot = r.ability_soul_slot;
  overLimitStep = r.over_limit_step.value;
}

std::shared_ptr<speech::CharacterSpeechRepository> OwnedCharacterLogic::getSpeechRepository() const {
  // Uses the cached level, so a change made through another object shows after a reload.
  return getSpeechRepositoryOfEvolutionLevel(evolutionLevel);
}

}  // namespace vavuzav::common::data::character
