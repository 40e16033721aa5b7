/*
 * Answers questions about the account by reading the shared save record at each call and combining
 * it with the master tables, the configuration and the clock; the rank points are the one part of
 * the record written here. Rank comes from a binary search over the rank table's totals, and the
 * stamina limit and recovery speed follow from that rank, so points without a rank make the
 * stamina readers fail as well. Pooled experience and stamina are computed on reading from a
 * stored amount and a stored time. Owned equipment and characters are handed out as new objects
 * over the record's own entries.
 */
#include "vavuzav/common/data/player/PlayerLogic.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "jp/tenu/util/Note.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/channels/KestrunSDKExtension.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/repository/OwnedCharacterRepository.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/item/OwnedEquipmentLogic.hpp"
#include "vavuzav/common/data/item/repository/OwnedEquipmentRepository.hpp"
#include "vavuzav/common/data/item/repository/OwnedItemRepository.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/player/PlayerLocalRecords.hpp"
#include "vavuzav/common/data/player/PlayerRankTable.hpp"
#include "vavuzav/common/data/save/PartySaveData.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::common::data::player {

namespace {

using lang::Int;
using master::generated::CharacterId;

// The common failure of the rank readers. It does not return, so a caller may read its option
// straight after the check.
[[noreturn]] void noRankRow() { throw error::ClientError(7200, "PlayerRank主数据上没有行"); }

// The exact sum of what is held and what would be added, against an
// inclusive limit.
bool fits(std::int64_t held, Int n, Int limit) { return held + n <= limit; }

// The record a model is made over; none before signing in.
const std::shared_ptr<save::PlayerSaveData>& signedIn(const std::shared_ptr<save::PlayerSaveData>& record) {
  // Runs inside the constructor's initializer list, so no model comes into being over a missing
  // record and the methods below use saveData without testing it.
  if (!record) throw error::ClientError(2000, "尚未登录");
  return record;
}

}  // namespace

// The repository is built from the members saveData and logicAssets, not from the parameters,
// which have been moved from by then. This relies on both fields being declared before
// itemRepository in the class, since members are initialized in declaration order.
PlayerLogic::PlayerLogic(std::shared_ptr<save::PlayerSaveData> save,
                         std::shared_ptr<const master::runtime::ILogicAssetContainer> assets,
                         std::shared_ptr<time::AppTimeProvider> clock, std::shared_ptr<const PlayerLocalRecords> local,
                         std::shared_ptr<const config::ConfigProvider> configProvider,
                         std::shared_ptr<LogicStatusForPlayerLogic> status)
    : saveData(std::move(save)),
      logicAssets(std::move(assets)),
      timeProvider(std::move(clock)),
      localRecords(std::move(local)),
      config(std::move(configProvider)),
      logicStatus(std::move(status)),
      itemRepository(std::make_unique<const item::repository::OwnedItemRepository>(signedIn(saveData), logicAssets)) {}

// Defined here because the header only declares OwnedItemRepository, and the unique_ptr needs the
// complete class to delete it.
PlayerLogic::~PlayerLogic() = default;

// --- The configuration's values.

Int PlayerLogic::get_pooledExpGainValue() const { return getConfig().pooledExpGainValue(); }
Int PlayerLogic::get_pooledExpGainSeconds() const { return getConfig().pooledExpGainSeconds(); }
Int PlayerLogic::getMonthlyBonusPaymentTotalRequirement() const {
  return getConfig().getMonthlyBonusPaymentTotalRequirement();
}
Int PlayerLogic::getMaxBondToken() const { return getConfig().maxBondToken(); }
Int PlayerLogic::getGachaOneMaxCount() const { return getConfig().getGachaOneMaxCount(); }
Int PlayerLogic::getGachaTenMaxCount() const { return getConfig().getGachaTenMaxCount(); }
Int PlayerLogic::getGachaCrazyTenMaxCount() const { return getConfig().getGachaCrazyTenMaxCount(); }

// --- Account values.

// The exact sums narrowed to 32 bits: the narrowing keeps the low bits,
// which is the wrap.
Int PlayerLogic::get_virtualMoney() const { return static_cast<Int>(getExactVirtualMoney()); }

Int PlayerLogic::get_mana() const { return static_cast<Int>(getExactMana()); }

Int PlayerLogic::get_craftPoint() const { return getItemNumber({getConfig().craftPointItemId()}); }

// The record keeps seconds while AppTime counts milliseconds.
time::AppTime PlayerLogic::get_lastPooledExpGainTime() const {
  return time::AppTime::make(userInfo().pooled_exp_gain_time.seconds * 1000);
}

// With a gain of 5 every 60 seconds, 150 seconds after the stored time give 2.5 intervals, floored
// to 2, so a stored 100 reads 110. A clock 30 seconds before the stored time gives -0.5, floored
// to -1, and the same amount reads 95.
Int PlayerLogic::get_currentPooledExp() const {
  const auto c = getConfig();
  const Int seconds = c.pooledExpGainSeconds();
  Int steps = 0;
  // Guards the division below. With no positive interval steps stays 0 and the stored amount is
  // merely clamped.
  if (seconds > 0) {
    const double since =
        time::AppTime::getTime(timeProvider->getTime()) - time::AppTime::getTime(get_lastPooledExpGainTime());
    steps = math::tolerantFloor(since / (static_cast<double>(seconds) * 1000));
  }
  const Int gained = lang::wrapMul(c.pooledExpGainValue(), steps);
  // The lower bound of 0 is applied first and the maximum last, so the result cannot exceed the
  // configured maximum.
  return std::min(std::max<Int>(lang::wrapAdd(userInfo().pooled_exp.value, gained), 0), c.maxPooledExp());
}

// --- Growth funds and notices.

bool PlayerLogic::canUnLockChapter(Int mainQuestId) const {
  if (mainQuestId == 0) return true;
  // Two lookups, first the category and then the quest. A gap at either level counts as not
  // cleared, so a player without main quest records passes only for id 0.
  const auto category = saveData->questProgress.find(quest::common::QuestCategory::MainQuest);
  if (category == saveData->questProgress.end()) return false;
  const auto progress = category->second.find(quest::AnyQuestId{mainQuestId});
  return progress != category->second.end() && progress->second.is_cleared;
}

bool PlayerLogic::canUnLockGrowthFund() const { return canUnLockChapter(getConfig().getGrowthFundUnlockChapter()); }

bool PlayerLogic::canUnLockGrowthFundFeatureBanner() const {
  if (!canUnLockGrowthFund()) return false;
  return !(get_is_bought_fund_laite() && get_is_bought_fund_main_quest() && get_is_bought_fund_ex_quest());
}

bool PlayerLogic::canShowGrowthFundSecondaryFeatureBanner(const std::vector<Int>& allFundBonusIds) const {
  if (!canUnLockGrowthFund()) return false;
  if (!get_is_bought_fund_laite() && !get_is_bought_fund_main_quest() && !get_is_bought_fund_ex_quest()) return false;
  // Compares counts, not ids. Equal sizes mean that all is received only while the received list
  // has no duplicates and no ids from outside the given list. With 30 ids given, 29 received still
  // shows the banner and 30 hides it.
  return saveData->fundReceiveList.size() != allFundBonusIds.size();
}

bool PlayerLogic::userNoticeIsUpdated(Int kind) const {
  return std::any_of(saveData->noticeList.begin(), saveData->noticeList.end(),
                     [kind](const save::UserNotice& n) { return n.kind.value == kind && n.status.value == 1; });
}

// --- Capacity checks.

bool PlayerLogic::canGetVirtualMoney(Int n) const {
  // Tests the exact total instead of get_virtualMoney(): a total past the 32-bit range would wrap
  // to a negative number there and look like plenty of room.
  return fits(getExactVirtualMoney(), n, getConfig().maxVirtualMoney());
}

bool PlayerLogic::canGetStarCrumb(Int n) const { return fits(get_starCrumb(), n, getConfig().maxStarCrumb()); }

bool PlayerLogic::canGetMana(Int n) const {
  return fits(getExactMana(), n, getConfig().maxMana());
}

bool PlayerLogic::canGetItem(master::generated::ItemId item, Int n) const {
  // The limit comes from the item's own master row, whereas the other capacity checks take theirs
  // from the configuration.
  const Int max = logicAssets->getMasterTable<item::ItemTable>()->get_data().get(item.value)->max_count;
  return fits(getItemNumber(item), n, max);
}

bool PlayerLogic::canGetEquipment(master::generated::EquipmentId equipment, Int n) const {
  // The owned count (stack + 1) against the largest stack + 1, exactly.
  const auto it = saveData->equipments.find(equipment);
  // A key with a null record counts as not held. The stack is widened before 1 is added, so even
  // the largest 32-bit stack cannot overflow.
  const std::int64_t owned =
      it == saveData->equipments.end() || !it->second ? 0 : std::int64_t{it->second->stack.value} + 1;
  // With a largest stack of 98 the limit is 99 copies. A stack of 97 means 98 owned, so one more
  // fits and two do not.
  return owned + n <= std::int64_t{getConfig().maxEquipmentStack()} + 1;
}

bool PlayerLogic::canGetBossBoostPoint(Int n) const {
  return fits(get_bossBoostPoint(), n, getConfig().maxBossBoostPoint());
}

bool PlayerLogic::canGetBoostPoint(Int n) const { return fits(get_boostPoint(), n, getConfig().maxBoostPoint()); }

bool PlayerLogic::canGetBondToken(Int n) const { return fits(get_bondToken(), n, getConfig().maxBondToken()); }

bool PlayerLogic::canUseBoostPointBy(const BoostPointKind& kind) const {
  // Any kind other than BoostPoint is answered from the boss boost points, so a further kind would
  // need its own case here.
  return kind == BoostPointKind::BoostPoint ? canUseBoostPoint() : canUseBossBoostPoint();
}

// --- Held things and draw counters.

Int PlayerLogic::getItemNumber(master::generated::ItemId item) const { return itemRepository->getNumber(item); }

// --- Held equipment.

std::shared_ptr<item::repository::OwnedEquipmentRepository> PlayerLogic::getEquipmentRepository() const {
  // shared_from_this needs a shared_ptr that already owns the model; without one it throws
  // std::bad_weak_ptr.
  return std::make_shared<item::repository::OwnedEquipmentRepository>(shared_from_this(), logicAssets);
}

std::shared_ptr<item::OwnedEquipmentLogic> PlayerLogic::getOwnedEquipment(master::generated::EquipmentId id) const {
  const auto it = saveData->equipments.find(id);
  // The second test catches an id whose key exists but whose record pointer is null; the view must
  // not be built over that.
  if (it == saveData->equipments.end() || !it->second) {
    throw error::ClientError(2267, "装备管理ID" + lang::intToText(id.value) + "是玩家还未拥有的装备");
  }
  return std::make_shared<item::OwnedEquipmentLogic>(it->second, logicAssets);
}

std::vector<std::shared_ptr<item::OwnedEquipmentLogic>> PlayerLogic::getOwnedEquipments() const {
  std::vector<std::shared_ptr<item::OwnedEquipmentLogic>> out;
  for (const auto& [id, record] : saveData->equipments) {
    if (record) out.push_back(std::make_shared<item::OwnedEquipmentLogic>(record, logicAssets));
  }
  return out;
}

std::vector<std::shared_ptr<item::OwnedEquipmentLogic>> PlayerLogic::getOwnedEquipmentsByEquipmentId(
    master::generated::EquipmentId id) const {
  // Only the matching record is made a view: a view reads its master row.
  std::vector<std::shared_ptr<item::OwnedEquipmentLogic>> out;
  // Walks the whole map because the match is on the id inside the record, not on the map key.
  for (const auto& [key, record] : saveData->equipments) {
    if (record && record->equipmentId == id) {
      out.push_back(std::make_shared<item::OwnedEquipmentLogic>(record, logicAssets));
    }
  }
  return out;
}

master::generated::EquipmentId PlayerLogic::extractEquipmentId(const item::OwnedEquipmentLogic& equipment) {
  return equipment.equipmentSaveData->equipmentId;
}

bool PlayerLogic::hasEquippingParty(master::generated::EquipmentId id) const {
  // Looks at the stored parties only. Null parties are skipped, and an empty slot is tested before
  // it is read, so it never matches.
  for (const auto& party : saveData->parties) {
    if (!party) continue;
    for (const auto& slot : party->equipmentIds) {
      if (slot.isSome() && slot.get() == id) return true;
    }
  }
  return false;
}

bool PlayerLogic::hasEquipment(master::generated::EquipmentId equipment) const {
  const auto it = saveData->equipments.find(equipment);
  return it != saveData->equipments.end() && it->second;
}

Int PlayerLogic::getEquipmentNumber(master::generated::EquipmentId equipment) const {
  const auto it = saveData->equipments.find(equipment);
  if (it == saveData->equipments.end() || !it->second) return 0;
  // The stack counts copies beyond the first, so a held equipment with stack 0 reads 1. This sum
  // wraps at 32 bits; canGetEquipment makes its own 64-bit sum.
  return lang::wrapAdd(it->second->stack.value, 1);
}

// Returned by value: the counter readers below keep it in a local, and changing it would not
// change the record.
lang::Option<save::GachaSaveData> PlayerLogic::gachaStatusOf(master::generated::GachaId gacha) const {
  const auto it = saveData->gachaStatus.find(gacha);
  if (it == saveData->gachaStatus.end()) return lang::None;
  return lang::Some(it->second);
}

Int PlayerLogic::getGachaOneDailyCount(master::generated::GachaId gacha) const {
  const auto s = gachaStatusOf(gacha);
  // Two levels can be empty, the status and the count within it. The status is tested first
  // because the second test already reads it.
  return s.isSome() && s.get().dailyOneCount.isSome() ? s.get().dailyOneCount.get() : 0;
}

Int PlayerLogic::getGachaTenDailyCount(master::generated::GachaId gacha) const {
  const auto s = gachaStatusOf(gacha);
  return s.isSome() && s.get().dailyTenCount.isSome() ? s.get().dailyTenCount.get() : 0;
}

Int PlayerLogic::getGachaCrazyDrawCount(master::generated::GachaId gacha) const {
  const auto s = gachaStatusOf(gacha);
  return s.isSome() && s.get().crazyDrawCount.isSome() ? s.get().crazyDrawCount.get() : 0;
}

bool PlayerLogic::getGachaDrawableOncePerDay(master::generated::GachaId gacha) const {
  const auto s = gachaStatusOf(gacha);
  // Each test guards the read after it: no status or no flag means the draw is open, and only a
  // stored flag can close it.
  return s.isNone() || s.get().isDailyFirst.isNone() || s.get().isDailyFirst.get();
}

bool PlayerLogic::getGachaDrawableTenTimesPerAccount(master::generated::GachaId gacha) const {
  const auto s = gachaStatusOf(gacha);
  // Unlike the daily flag, isAccountFirst is not optional, so having a status is enough to decide.
  return s.isNone() || s.get().isAccountFirst;
}

// --- Rank.

const PlayerLogic::RankTable& PlayerLogic::get_rankTable() const {
  return logicAssets->getMasterTable<PlayerRankTable>()->get_data();
}

// Sorted afresh on each call. findRank's search and get_maxRank's use of the last key both depend
// on the ascending order.
std::vector<Int> PlayerLogic::get_sortedRankTableKeys() const {
  auto keys = get_rankTable().keys();
  std::sort(keys.begin(), keys.end());
  return keys;
}

// Uses getOption so that a missing rank raises 7200 here and not the map's own error. The
// reference points into the master table's row, so it must not be kept longer than the table.
const PlayerRankValues& PlayerLogic::rankRow(Int rank) const {
  const auto row = get_rankTable().getOption(rank);
  if (row.isNone() || !row.get()) noRankRow();
  return *row.get();
}

// Takes 64 bits so that getRankPointGainedRank can pass a sum beyond the 32-bit range. The search
// needs totals that never fall as ranks rise. None is left to the caller to judge: searchRank
// throws on it, while applyRankPoint refuses the value.
lang::Option<Int> PlayerLogic::findRank(std::int64_t points) const {
  const auto ranks = get_sortedRankTableKeys();
  // The empty test must precede front(). Once past this line the lowest rank qualifies, so the
  // search below always has an answer.
  if (ranks.empty() || points < rankRow(ranks.front()).total_rp) return lang::None;
  // The upper middle, so that of equal totals the highest rank wins.
  Int low = 0;
  Int high = static_cast<Int>(ranks.size()) - 1;
  // The row at low never exceeds the points, and rows above high do. With totals 0, 100, 100, 300
  // for ranks 1 to 4 and 150 points, middle is index 2, which fits, then index 3, which does not,
  // leaving rank 3. Taking the lower middle would loop forever once low and high are neighbours,
  // because low would stay where it is.
  while (low < high) {
    const Int middle = high - (high - low) / 2;
    if (rankRow(ranks[static_cast<std::size_t>(middle)]).total_rp <= points) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return lang::Some(ranks[static_cast<std::size_t>(low)]);
}

Int PlayerLogic::searchRank(Int points) const {
  const auto rank = findRank(points);
  if (rank.isNone()) noRankRow();
  return rank.get();
}

Int PlayerLogic::get_rank() const {
  // Found on the first read and then kept, so a method that stores rank points must also set
  // currentRank. A failed search throws before the assignment and leaves the cache empty.
  if (currentRank.isNone()) currentRank = lang::Some(searchRank(get_rankPoint()));
  return currentRank.get();
}

Int PlayerLogic::get_maxRank() const {
  // Kept for the model's lifetime, which relies on the rank table staying the same while the model
  // exists.
  if (maxRankCache.isNone()) {
    const auto ranks = get_sortedRankTableKeys();
    if (ranks.empty()) noRankRow();
    maxRankCache = lang::Some(ranks.back());
  }
  return maxRankCache.get();
}

Int PlayerLogic::get_maxRankPoint() const { return rankRow(get_maxRank()).total_rp; }

lang::Option<Int> PlayerLogic::get_nextRankPoint() const {
  const Int rank = get_rank();
  if (rank == get_maxRank()) return lang::None;
  // Takes the next rank to be the current number plus 1, so the table's ranks must run without
  // gaps.
  return lang::Some(get_rankTable().get(lang::wrapAdd(rank, 1))->total_rp);
}

Int PlayerLogic::get_currentRankPoint() const { return rankRow(get_rank()).total_rp; }

PlayerRankValues PlayerLogic::getRankValues() const { return rankRow(get_rank()); }

std::vector<Int> PlayerLogic::getRankThresholds() const {
  std::vector<Int> out;
  for (const Int rank : get_sortedRankTableKeys()) out.push_back(rankRow(rank).total_rp);
  return out;
}

Int PlayerLogic::getRankPointGainedRank(Int gain) const {
  // Added in 64 bits so that a large gain cannot wrap, and nothing is stored. With totals 0, 100
  // and 300, a player at 80 gaining 50 reaches 130 and rank 2; gaining 500 goes past the last
  // total and answers rank 3.
  const std::int64_t points = std::int64_t{get_rankPoint()} + gain;
  if (points >= get_maxRankPoint()) return get_maxRank();
  const auto rank = findRank(points);
  if (rank.isNone()) noRankRow();
  return rank.get();
}

void PlayerLogic::addRankPoint(Int n) {
  // With a highest total of 300, adding 50 to 280 gives 330, which is cut to 300.
  const Int points = math::tolerantTrunc(std::min(lang::wrapAdd(get_rankPoint(), n), get_maxRankPoint()));
  // Looked up before the write, so that when this throws, both the stored points and the cached
  // rank are still the old ones.
  const Int rank = searchRank(points);
  userInfo().rank_point = {points};
  currentRank = lang::Some(rank);
}

bool PlayerLogic::applyRankPoint(Int points) {
  const Int old = get_rankPoint();
  // Leaves before the lookup, so an equal value neither fills the rank cache nor sends a report.
  if (points == old) return true;
  const auto rank = findRank(points);
  if (rank.isNone()) {
    // Storing it would make every later rank read fail.
    jp::tenu::util::Note note({NoteTag::Remote});
    note.warning("rank points below the rank table refused: " + lang::intToText(points) + " (kept " +
                 lang::intToText(old) + ")");
    return false;
  }
  userInfo().rank_point = {points};
  // Without a cached rank no report goes out, so the first points applied to a new model whose
  // rank nobody has read stay silent.
  if (currentRank.isSome()) {
    // The earlier rank is worked out from the old points, which were read before the write above.
    // With totals 0, 100 and 300, going from 90 to 310 sends one report, for rank 3, and none for
    // rank 2.
    const auto before = findRank(old);
    if (before.isSome() && rank.get() > before.get()) sendRankUpReport(rank.get());
  }
  currentRank = rank;
  return true;
}

// The rank is passed in because the cache still holds the earlier one when applyRankPoint calls
// this.
void PlayerLogic::sendRankUpReport(Int rank) const {
  using registry::ValueTree;
  // The value types differ by field: roleLevel goes as text, roleId and roleCTime as numbers.
  // roleCTime is the game clock's current time in milliseconds.
  const ValueTree report = ValueTree::object({
      {"zoneId", ValueTree::text("~")},
      {"roleId", ValueTree::number(get_viewerId().value)},
      {"roleName", ValueTree::text(get_name())},
      {"roleLevel", ValueTree::text(lang::intToText(rank))},
      {"zoneName", ValueTree::text("~")},
      {"roleCTime", ValueTree::number(time::AppTime::getTime(timeProvider->getTime()))},
  });
  channels::KestrunSDKExtension::getInstance().levelUpReport(registry::toJson(report));
}

Int PlayerLogic::getMaxStaminaByRank(Int rank) const { return rankRow(rank).stamina; }

double PlayerLogic::getStaminaHealTimeDecreaseRateByRank(Int rank) const {
  return rankRow(rank).stamina_heal_time_decrease_rate;
}

// --- Stamina.

Int PlayerLogic::get_maxStamina() const { return getMaxStaminaByRank(get_rank()); }

Int PlayerLogic::get_staminaRecoverySeconds() const {
  // The rank's rate is the fraction taken off the configured interval: 300 seconds at a rate of
  // 0.1 become 270. A rate of 1 gives 0, which getCurrentStamina handles apart.
  return math::tolerantFloor(getConfig().staminaRecoverySeconds() *
                             (1 - getStaminaHealTimeDecreaseRateByRank(get_rank())));
}

time::AppTime PlayerLogic::get_staminaHealTime() const {
  return time::AppTime::make(userInfo().stamina_heal_time.seconds * 1000);
}

double PlayerLogic::getCurrentStamina() const {
  const double base = userInfo().stamina.value;
  // Stamina stored above the rank's limit raises the cap to itself, so a stored 70 with a limit of
  // 50 stays 70 and is not cut down.
  const double cap = std::max<double>(get_maxStamina(), base);
  const Int seconds = get_staminaRecoverySeconds();
  // Must come before the division by the interval below.
  if (seconds <= 0) return std::max(cap, 0.0);
  const double reference = time::AppTime::getTime(get_staminaHealTime());
  const double now = time::AppTime::getTime(timeProvider->getTime());
  // Keeps the fraction: a stored 10 with a 300-second interval reads 11.5 after 450 seconds, and
  // get_currentStamina truncates that to 11. A reference time ahead of the clock lowers the value,
  // hence the check against 0.
  const double value = base + (now - reference) / (static_cast<double>(seconds) * 1000);
  if (value <= 0) return 0;
  if (value >= cap) return cap;
  return value;
}

Int PlayerLogic::get_currentStamina() const { return math::tolerantTrunc(getCurrentStamina()); }

lang::Option<Int> PlayerLogic::getOptionalCurrentStamina() const {
  // The clock may have no time to give; this asks first and answers None instead of computing from
  // it.
  if (timeProvider->getOptionTime().isNone()) return lang::None;
  return lang::Some(get_currentStamina());
}

double PlayerLogic::get_maxStaminaRestTime() const {
  const double current = getCurrentStamina();
  const Int max = get_maxStamina();
  if (max <= current) return 0;
  // Works from the fractional stamina, so the part of the running interval that has passed is not
  // counted again. With a limit of 50, a current 48.5 and 270 seconds per point, 1.5 points take
  // 405000 milliseconds.
  return std::max(0.0, (max - current) * get_staminaRecoverySeconds() * 1000);
}

// Compares the truncated value, so 49.5 of 50 is not yet full.
bool PlayerLogic::isStaminaMax() const { return get_maxStamina() <= get_currentStamina(); }

// This ceiling comes from the configuration and does not depend on the rank, unlike the limit
// isStaminaMax uses.
bool PlayerLogic::isStaminaOverFlowMax() const { return getConfig().maxStaminaOverFlow() <= get_currentStamina(); }

// --- Configuration and logic status.

config::ConfigLogic PlayerLogic::getConfig() const {
  // The constructor accepts a missing provider, so it is tested at each use; values read from the
  // save record alone still work without one.
  if (!config) throw error::ClientError(2000, "尚未登录");
  return config->getConfig();
}

const ::vavuzav::scene::battle::battle::debug::BattleDebugSettings& PlayerLogic::get_battleDebugSettings() const {
  if (!logicStatus) throw error::ClientError(2000, "尚未登录");
  return logicStatus->getBattleDebugSettings();
}

// --- The characters' view.

std::map<Int, Int> PlayerLogic::getOwnedItems() const {
  std::map<Int, Int> out;
  // The end hint suits ids that arrive in ascending order. It affects speed only; the result is
  // the same for any order.
  for (const auto& [id, count] : saveData->items) out.emplace_hint(out.end(), id.value, count);
  return out;
}

std::vector<std::vector<lang::Option<CharacterId>>> PlayerLogic::getPartiesCharacterIds() const {
  std::vector<std::vector<lang::Option<CharacterId>>> out;
  for (const auto& party : saveData->parties) {
    // The row is added before the null test, so a missing party leaves an empty row and later
    // parties keep their index.
    auto& ids = out.emplace_back();
    if (!party) continue;
    // Main characters come first, then the unison ones, in slot order. An empty slot is kept as
    // None, so a position still tells the slot: with three of each, index 3 is the first unison
    // slot.
    for (const auto* slots : {&party->characters, &party->unison_characters}) {
      for (const auto& slot : *slots)
        ids.push_back(slot.isSome() ? lang::Some(slot.get().id) : lang::Option<CharacterId>());
    }
  }
  return out;
}

std::vector<CharacterId> PlayerLogic::getOwnedCharacterIds() const {
  std::vector<CharacterId> out;
  for (const auto& [id, record] : saveData->characters)
    if (record) out.push_back(id);
  return out;
}

std::shared_ptr<character::OwnedCharacterLogic> PlayerLogic::getOwnedCharacter(CharacterId id) const {
  const auto it = saveData->characters.find(id);
  if (it == saveData->characters.end() || !it->second) {
    // The developers' crazy ten-times draw shows characters not owned.
    if (::vavuzav::config::core::DevConfig::isCrazyTenTimes) return generalDummyOwnedCharacter(id);
    throw error::ClientError(2262, "角色ID" + lang::intToText(id.value) + "是玩家还未拥有的角色");
  }
  return std::make_shared<character::OwnedCharacterLogic>(it->second, shared_from_this(), logicAssets);
}

std::map<Int, std::shared_ptr<character::OwnedCharacterLogic>> PlayerLogic::getOwnedCharacters() const {
  std::map<Int, std::shared_ptr<character::OwnedCharacterLogic>> out;
  // The id list already leaves out null records, so getOwnedCharacter does not reach its branch
  // for characters not owned.
  for (const auto id : getOwnedCharacterIds()) out.emplace(id.value, getOwnedCharacter(id));
  return out;
}

std::shared_ptr<character::repository::OwnedCharacterRepository> PlayerLogic::getCharacterRepository() const {
  // Reads the configuration at once, so this raises 2000 without a provider, whereas
  // getEquipmentRepository needs none.
  const auto c = getConfig();
  return std::make_shared<character::repository::OwnedCharacterRepository>(
      shared_from_this(), logicAssets, c.levelCorrectionValueByRecommendedElement(),
      c.levelCorrectionValueForModerateLevelComparison());
}

}  // namespace vavuzav::common::data::player
