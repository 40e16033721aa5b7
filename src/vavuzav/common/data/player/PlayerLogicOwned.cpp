// What the player owns and has selected: characters, items, parties, the
// stage node to show first, quest progress and the co-op entry.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/repository/OwnedCharacterRepository.hpp"
#include "vavuzav/common/data/cooperation/Mate.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/item/OwnedEquipmentLogic.hpp"
#include "vavuzav/common/data/item/repository/OwnedEquipmentRepository.hpp"
#include "vavuzav/common/data/item/repository/OwnedItemRepository.hpp"
#include "vavuzav/common/data/party/PartyLogic.hpp"
#include "vavuzav/common/data/player/PlayerLocalRecords.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/payment/PaymentProductKind.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/common/data/shop/ShopProductKind.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::player {

namespace {

using lang::Int;
using master::generated::CharacterId;
using master::generated::ItemId;

// Marked noreturn, so a caller can use it as the whole body of a failing branch and carry on below
// with the amounts known to be sufficient.
[[noreturn]] void shortOfItems() { throw error::ClientError(2350, "道具不足"); }

// The stage node of the first stored entry of the chapter, when it names
// one.
template <class Chapter, class Entries>
lang::Option<Int> selectedNode(const std::optional<Chapter>& chapter, const Entries& entries) {
  // Three cases give None: no chapter chosen, no entry for that chapter, or an entry without a
  // node. Only the first entry for the chapter is looked at, so a later one with a node does not
  // fill in for a first one without.
  if (!chapter) return lang::None;
  const auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const auto& e) { return e.chapterId == *chapter; });
  if (entry == entries.end() || !entry->stageNodeId) return lang::None;
  // The stored node value counts only within its chapter, so both values go into one id that
  // getCurrentChapter can split again.
  return lang::Some(quest::id::StageNodeMultipliedIdTools::create(chapter->value, entry->stageNodeId->value));
}

}  // namespace

// --- Characters.

bool PlayerLogic::hasCharacter(CharacterId id) const {
  // Looked up with find, since operator[] would insert an entry. A key with a null record counts
  // as not owned, and the other character lookups here follow the same rule.
  const auto it = saveData->characters.find(id);
  return it != saveData->characters.end() && it->second;
}

// None means the character is not owned, while Some(0) means it is owned with no episode learned.
lang::Option<Int> PlayerLogic::getLearnedEpisodeNodeCount(CharacterId id) const {
  const auto it = saveData->characters.find(id);
  if (it == saveData->characters.end() || !it->second) return lang::None;
  return lang::Some(it->second->episode_learn_count);
}

Int PlayerLogic::getOwnedCharacterNumber(CharacterId id) const {
  const auto it = saveData->characters.find(id);
  if (it == saveData->characters.end() || !it->second) return 0;
  // The stack holds the copies beyond the first, so an owned character with stack 0 counts as 1
  // and one with stack 4 as 5.
  return lang::wrapAdd(it->second->stack.value, 1);
}

// Builds a throwaway record that is not entered in saveData, so hasCharacter stays false for the
// id. The player must already be held by a shared_ptr, or shared_from_this throws.
std::shared_ptr<character::OwnedCharacterLogic> PlayerLogic::generalDummyOwnedCharacter(CharacterId id) const {
  auto record = std::make_shared<save::CharacterSaveData>();
  record->id = id;
  record->entry_count = {1};
  record->mana_board_index = {1};
  record->join_date = time::AppTime::make(0);
  record->use_date = time::AppTime::make(0);
  return std::make_shared<character::OwnedCharacterLogic>(std::move(record), shared_from_this(), logicAssets);
}

bool PlayerLogic::existsOverLimitableCharacter() const {
  // Fetched once before the loop, because the same crystals are offered to each character in turn.
  const auto crystals = itemRepository->getAwakingCrystals();
  for (const auto& [id, record] : saveData->characters) {
    if (!record) continue;
    // With no crystals and no spare copies there is nothing to spend, so the record is passed over
    // without building its logic object. Either one alone is enough to let canOverLimit decide.
    if (crystals.empty() && record->stack.value == 0) continue;
    if (getOwnedCharacter(id)->canOverLimit(crystals)) return true;
  }
  return false;
}

bool PlayerLogic::existsBondTokenGettableCharacter() const {
  return std::any_of(saveData->characters.begin(), saveData->characters.end(), [](const auto& entry) {
    if (!entry.second) return false;
    const auto& list = entry.second->bond_token_list;
    // Status 1 is the only one that counts as gettable, and a single such token on one character
    // settles the answer.
    return std::any_of(list.begin(), list.end(), [](const auto& token) { return token.status.value == 1; });
  });
}

// Erasing by key ignores ids that are not present, so duplicates and unknown ids do no harm. Only
// the characters map changes; party slots naming a removed id are not touched here.
void PlayerLogic::removeCharacters(const std::vector<CharacterId>& ids) {
  for (const auto id : ids) saveData->characters.erase(id);
}

// --- Items.

bool PlayerLogic::hasItem(ItemId id) const {
  const auto it = saveData->items.find(id);
  // The count is tested as well as the key, because consumeItemByIds leaves an entry with 0 behind
  // when an item is used up.
  return it != saveData->items.end() && it->second > 0;
}

bool PlayerLogic::hasRequiredItem(
    const std::vector<std::pair<std::shared_ptr<const item::ItemPeek>, Int>>& requirements) const {
  // Each pair is compared with the full holding and amounts are not added up across pairs: the
  // same item listed twice at 3 passes with 3 held. An empty list passes.
  return std::all_of(requirements.begin(), requirements.end(),
                     [this](const auto& r) { return getItemNumber(r.first->get_id()) >= r.second; });
}

bool PlayerLogic::hasRequiredItemByIds(const std::map<ItemId, Int>& requirements) const {
  // Every id is made an item first, so an id the master data lacks fails
  // whatever is held.
  for (const auto& entry : requirements) item::ItemLogic(entry.first, logicAssets);
  return std::all_of(requirements.begin(), requirements.end(),
                     [this](const auto& r) { return getItemNumber(r.first) >= r.second; });
}

// Works in two passes: all amounts are checked before the first one is written, so a throw leaves
// the holdings as they were. Merging the loops would let a shortage in the second item strike
// after the first was already taken.
void PlayerLogic::consumeItemByIds(const std::map<ItemId, Int>& requirements) {
  for (const auto& [id, count] : requirements) {
    // A negative count is refused because subtracting it would add items: 5 held minus -2 would
    // store 7.
    if (count < 0 || getItemNumber(id) < count) shortOfItems();
  }
  for (const auto& [id, count] : requirements) saveData->items[id] = getItemNumber(id) - count;
}

// Narrows the 64-bit amount to Int, so a total outside Int's range does not survive. Use
// getExactNumberByTradeCostKind where such totals matter.
Int PlayerLogic::getNumberByTradeCostKind(const general::TradeCostKind& kind) const {
  return static_cast<Int>(getExactNumberByTradeCostKind(kind));
}

std::int64_t PlayerLogic::getExactNumberByTradeCostKind(const general::TradeCostKind& kind) const {
  namespace k = general::TradeCostKind_;
  if (kind.is<k::AnyStone>()) return getExactVirtualMoney();
  if (kind.is<k::PaidStone>()) return get_paidVirtualMoney();
  if (kind.is<k::Mana>()) return getExactMana();
  // Whatever is left is read as an item, so a new kind needs its own branch above this line.
  return getItemNumber(kind.as<k::Item>().id);
}

Int PlayerLogic::getNumberByShopProductKind(const shop::ShopProductKind& kind) const {
  namespace k = shop::ShopProductKind_;
  if (const auto* item = kind.getIf<k::Item>()) return getItemNumber(item->id);
  if (kind.is<k::Exp>()) return get_currentPooledExp();
  if (kind.is<k::Mana>()) return get_mana();
  if (const auto* character = kind.getIf<k::Character>()) return getOwnedCharacterNumber(character->id);
  // The last case takes the remaining kind as equipment; a kind added later must be tested before
  // it.
  return getEquipmentNumber(kind.as<k::Equipment>().id);
}

Int PlayerLogic::getNumberByPaymentProductKind(const payment::PaymentProductKind& kind) const {
  namespace k = payment::PaymentProductKind_;
  if (kind.is<k::Stone>()) return get_virtualMoney();
  if (const auto* item = kind.getIf<k::Item>()) return getItemNumber(item->id);
  // This kind has no held amount to report, so asking for one is an error rather than 0.
  if (kind.is<k::Bonus>()) throw error::ClientError(2090, "无法获得豪华登录奖励所持数。");
  if (kind.is<k::Exp>()) return get_currentPooledExp();
  if (kind.is<k::FreeMana>()) return get_mana();
  // A fixed answer that does not look at whether the player holds a card.
  if (kind.is<k::MonthsCard>()) return 1;
  return get_starCrumb();
}

// --- Parties.

std::shared_ptr<party::PartyLogic> PlayerLogic::getParty(party::PartyId id) const {
  // The party id is not itself the position in the vector; toIndex translates it. Both an index
  // past the end and an empty slot end in the error, which reports the id and not the index.
  const std::size_t index = party::PartyLogic::toIndex(id);
  if (index >= saveData->parties.size() || !saveData->parties[index]) {
    throw error::ClientError(2335, "推荐队伍 ID: " + lang::intToText(id.value) + " 无法转换为数组索引");
  }
  return std::make_shared<party::PartyLogic>(id, saveData->parties[index], shared_from_this(), logicAssets);
}

std::vector<std::shared_ptr<party::PartyLogic>> PlayerLogic::getParties() const {
  std::vector<std::shared_ptr<party::PartyLogic>> out;
  // Party ids start at 1. getParty throws on a missing slot, so one gap within the party length
  // fails the whole list instead of shortening it.
  for (Int i = 1; i <= getPartyLength(); ++i) out.push_back(getParty({i}));
  return out;
}

party::PartyId PlayerLogic::get_currentPartyId() const {
  const auto id = userInfo().current_party;
  // These two ids can be stored as the current party but are reported as party 1. Other values are
  // returned unchecked; getParty does the range check.
  if (id == party::PartyId::RECOMMENDED_PARTY_ID || id == party::PartyId::MODERATE_LEVEL_PARTY_ID) return {1};
  return id;
}

bool PlayerLogic::needsAutoPartyEdit() const {
  return std::any_of(saveData->parties.begin(), saveData->parties.end(), [](const auto& record) {
    // A party marked as edited is left out even if it has gaps. For the rest, one empty slot among
    // the main or the unison characters is enough.
    if (!record || record->party_edited) return false;
    const auto empty = [](const auto& slot) { return slot.isNone(); };
    return std::any_of(record->characters.begin(), record->characters.end(), empty) ||
           std::any_of(record->unison_characters.begin(), record->unison_characters.end(), empty);
  });
}

// --- Chapter and stage node.

lang::Option<Int> PlayerLogic::get_currentStageNodeId() const {
  const auto& q = localRecords->getStoredMiscData().quest;
  // The locally stored selection wins over the quest in the user info, which serves only when the
  // selection yields no node.
  if (auto node = selectedNode(q.lastSelectedMainChapter, q.lastSelectedMainStages)) return node;
  const auto& current = userInfo().current_quest;
  if (current.isNone()) return lang::None;
  // Dropping the last three digits of the quest id leaves the node id: 1002003 / 1000 = 1002.003,
  // floored to 1002. Both sources must give ids on this scale, since getCurrentChapter divides
  // either one again.
  return lang::Some(math::tolerantFloor(static_cast<double>(current.get().value) / 1000));
}

lang::Option<Int> PlayerLogic::get_currentExStageNodeId() const {
  const auto& q = localRecords->getStoredMiscData().quest;
  // Unlike get_currentStageNodeId, this has no fallback to the current quest, so callers must
  // expect None until a node is stored.
  return selectedNode(q.lastSelectedExChapter, q.lastSelectedExStages);
}

Int PlayerLogic::getCurrentChapter() const {
  const auto node = get_currentStageNodeId();
  // The chapter is what remains above the last three digits, so node 2003 gives 2.003 and then
  // chapter 2. Without a node the first chapter is assumed.
  return node.isSome() ? math::tolerantFloor(static_cast<double>(node.get()) / 1000) : 1;
}

// --- Quest progress.

lang::Option<std::map<quest::AnyQuestId, save::QuestProgress>> PlayerLogic::getQuestProgressByCategory(
    quest::common::QuestCategory category) const {
  const auto it = saveData->questProgress.find(category);
  // None says the category has no entry at all, which differs from Some with an empty map.
  if (it == saveData->questProgress.end()) return lang::None;
  return lang::Some(it->second);
}

// Both keys come from the same id group: its category picks the inner map, its quest id the entry.
// A miss at either level gives None, and find keeps the lookup from adding entries.
lang::Option<save::QuestProgress> PlayerLogic::getQuestProgress(const quest::id::QuestIdGroupKind& idGroup) const {
  const auto category =
      saveData->questProgress.find({quest::common::QuestCategoryTools::fromQuestIdGroupKind(idGroup)});
  if (category == saveData->questProgress.end()) return lang::None;
  const auto progress = category->second.find({quest::id::QuestIdGroupKindTools::toAnyQuestId(idGroup)});
  if (progress == category->second.end()) return lang::None;
  return lang::Some(progress->second);
}

lang::Option<save::QuestProgress> PlayerLogic::getQuestProgressOrNone(
    const std::map<quest::AnyQuestId, save::QuestProgress>& progress, quest::AnyQuestId key) {
  // Searches only the map passed in, such as one obtained from getQuestProgressByCategory, and
  // does not consult saveData.
  const auto it = progress.find(key);
  if (it == progress.end()) return lang::None;
  return lang::Some(it->second);
}

// --- Co-op and auto-play.

cooperation::Mate PlayerLogic::getMate(::vavuzav::online::ConnectionId connectionId, party::PartyId partyId,
                                       battle::AutoButtonMode autoplayMode, battle::AutoSkillMode autoskillMode,
                                       battle::AutoSpeedLevel autoSpeedLevel) const {
  cooperation::Mate mate;
  mate.viewerId = get_viewerId();
  mate.name = get_name();
  mate.playerRoleKind = get_roleKind();
  mate.rank = {get_rank()};
  mate.degreeId = userInfo().degree_id;
  // An invalid party id makes getParty throw here, so no half-filled mate reaches the caller.
  mate.party = getParty(partyId)->getBattleParty();
  mate.connectionId = std::move(connectionId);
  mate.autoplayMode = autoplayMode;
  mate.autoskillMode = autoskillMode;
  mate.autoSpeedLevel = autoSpeedLevel;
  // A mate starts out in preparation whatever the player's options are, and its entry time is
  // taken at this call.
  mate.state = cooperation::ReadyState::Preparation;
  mate.entryTime = timeProvider->getTime();
  return mate;
}

battle::AutoButtonMode PlayerLogic::get_autoPlayMode() const {
  // The user option is reached through logicStatus, so a null one is reported as not logged in
  // instead of being dereferenced.
  if (!logicStatus) throw error::ClientError(2000, "尚未登录");
  return logicStatus->getUserOption().auto_play;
}

}  // namespace vavuzav::common::data::player
