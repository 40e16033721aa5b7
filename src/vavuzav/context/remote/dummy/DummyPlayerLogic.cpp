/*
 * Carries out the fake server's operations directly on the player's save record and turns that
 * record into the sections of an answer. A spend that finds too little held throws a ClientError
 * before storing its own change, while stamina stops at 0 instead. Currency and counter additions
 * are held to limits read from caps_ at the time of the call. Sums are worked out in 64 bits by
 * the shared helpers and then brought back to 32. An operation made of several steps can throw
 * after an earlier step was stored, so undoing it is left to the caller.
 */
#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "lang/IntSaturate.hpp"
#include "vavuzav/common/assert/Assert.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::remote::dummy {
namespace {

using lang::Int;

std::string str(Int n) { return std::to_string(n); }

// Marked noreturn because callers use an iterator or a value right after the check that fails,
// with no else branch.
[[noreturn]] void fail(Int code, std::string message) { throw error::ClientError(code, std::move(message)); }

// An argument no request may carry (the code of a failed assertion).
constexpr Int kBadArgumentCode = 10000;

// The record's user info, and the id wrappers of its maps.
using ItemId = master::generated::ItemId;
using EquipmentId = master::generated::EquipmentId;
using CharacterId = master::generated::CharacterId;

// The amounts held and asked for are compared exactly: a paid and a free
// part that sum beyond 32 bits still cover what they cover.
void checkStones(const common::data::save::UserInfoSaveData& u, std::int64_t n, std::int64_t held) {
  // The caller passes as held the part that may pay: paid, free or their sum. The message names
  // both parts whichever was tested, and a negative n passes when held is 0 or more.
  if (held < n) {
    fail(2363, "虚拟货币不足。消耗:" + std::to_string(n) + ", 拥有付费:" + str(u.vmoney.value) +
                   ", 拥有免费:" + str(u.free_vmoney.value));
  }
}

void checkMana(const common::data::save::UserInfoSaveData& u, Int n, std::int64_t held) {
  if (held < n) {
    fail(2800, " 玛纳不足。消耗:" + str(n) + ", 拥有付费:" + str(u.paid_mana.value) + ", 拥有免费:" +
                   str(u.free_mana.value));
  }
}

// The text is the message up to the held amount; the two numbers are appended here.
void checkCounter(Int code, const char* text, Int held, Int n) {
  if (held < n) fail(code, text + str(held) + ", 所需数: " + str(n));
}

// What a take of n leaves of a count or stack already found not short. A
// negative take adds; one whose exact result passes the largest integer is
// refused before anything is stored (the wrapped result would turn the
// gift into a debt). The paid and free parts of stones and mana are not
// counts of this kind: a negative amount taken from one wraps
// (spendFreeFirst).
Int afterTake(Int held, Int n) {
  // Holding 5, a take of -2147483647 would leave 2147483652, which is above 2147483647 and is
  // refused.
  const std::int64_t left = static_cast<std::int64_t>(held) - n;
  if (left > std::numeric_limits<Int>::max()) {
    fail(kBadArgumentCode, "take past the largest integer: " + str(held) + " - " + str(n));
  }
  // The caller has found held at least n, so the result is 0 or more and fits 32 bits.
  return static_cast<Int>(left);
}

// The change that keeps paid + free at most at the cap, told from the
// exact total (a total beyond 32 bits is above the cap, not below 0).
std::int64_t additional(std::int64_t total, Int n, Int cap) { return total + n <= cap ? n : cap - total; }

// The sum of the paid and the free part, exactly.
std::int64_t exactTotal(Int a, Int b) { return static_cast<std::int64_t>(a) + b; }

// A total above the cap is brought down to the cap by the next addition.
// No part goes below 0: the part added to is lowered to 0 first, then the
// other takes the rest of the cut (paid 0, free 150, cap 100, add 10 paid:
// paid 0, free 100).
// Amounts are never negative; a part that a negative n would take below 0
// stops at 0 and leaves the other as it is.
// Worked out exactly; a part can hold at most the largest integer.
void addUnderCap(Int& part, Int& other, Int n, Int cap) {
  // With part 40, other 50, n 30 and cap 100, the total of 120 is too much, so the change is 100 -
  // 90 = 10 and part becomes 50.
  const std::int64_t change = additional(exactTotal(part, other), n, cap);
  const std::int64_t after = part + change;
  // The second condition tells a cut to the cap from a negative n. With part 10, other 50, n -20
  // and cap 100, the change equals n, so part stops at 0 and other stays 50.
  if (after < 0 && change != n) other = static_cast<Int>(std::max<std::int64_t>(0, other + after));
  part = std::max<Int>(0, lang::saturate(after));
}

// held + n within 0 and the cap, summed in 64 bits.
Int boundedSum(Int held, Int n, Int cap) {
  // An amount already above the cap comes down to it even when n is 0: held 120 with cap 100 gives
  // 100. The upper bound is raised to at least 0 because clamp needs its bounds in order.
  const std::int64_t sum = static_cast<std::int64_t>(held) + n;
  return static_cast<Int>(std::clamp<std::int64_t>(sum, 0, std::max<Int>(cap, 0)));
}

// n is at most free + paid (checked before); a negative n wraps as the
// game's integers do.
void spendFreeFirst(Int& free, Int& paid, std::int64_t n) {
  // With free 30, paid 100 and n 50, paid covers the missing 20 and ends at 80. Paid has to be
  // worked out before free is cleared, as it needs the old free amount.
  if (free >= n) {
    free = static_cast<Int>(free - n);
  } else {
    paid = static_cast<Int>(paid - (n - free));
    free = 0;
  }
}

}  // namespace

// The base classes are set up before the members, and PlayerLogic takes the clock, records and
// status that DummyPlayerEnvironment has just made. nowMs is copied for the clock and moved only
// into the last member, since both need it.
DummyPlayerLogic::DummyPlayerLogic(std::shared_ptr<common::data::save::PlayerSaveData> save,
                                   std::shared_ptr<const DummyPlayerCaps> caps, std::function<double()> nowMs,
                                   std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                                   std::shared_ptr<const common::data::config::ConfigProvider> config)
    : DummyPlayerEnvironment(nowMs),
      PlayerLogic(std::move(save), std::move(logicAssets), clock, records, std::move(config), status),
      caps_(std::move(caps)),
      nowMs_(std::move(nowMs)) {}

// Works out the pool as of now without storing it: the stored value plus the gain of the whole
// periods since the gain time, held between 0 and the cap.
Int DummyPlayerLogic::currentPooledExp() const {
  const Int seconds = caps_->pooledExpGainSeconds();
  std::int64_t gained = 0;
  // Without a clock, or with a period of 0 or less, nothing accrues; this also keeps the division
  // below from dividing by 0.
  if (nowMs_ && seconds > 0) {
    // The gain time is in seconds and the clock in milliseconds. With a period of 60 seconds and
    // 150 seconds passed, 2.5 periods floor to 2 steps, which at a gain value of 5 adds 10.
    const double since = nowMs_() - userInfo().pooled_exp_gain_time.seconds * 1000;
    const Int steps = common::math::tolerantFloor(since / (static_cast<double>(seconds) * 1000));
    // The player model's product is a 32-bit one.
    gained = lang::wrapMul(caps_->pooledExpGainValue(), steps);
  }
  const std::int64_t pool = static_cast<std::int64_t>(userInfo().pooled_exp.value) + gained;
  return static_cast<Int>(std::clamp<std::int64_t>(pool, 0, std::max<Int>(caps_->maxPoolExp(), 0)));
}

// The amount is 64 bits wide, so a price beyond 32 bits is compared as it is and not wrapped to a
// smaller one.
void DummyPlayerLogic::consumeVirtualMoney(std::int64_t n) {
  auto& u = userInfo();
  checkStones(u, n, exactTotal(u.vmoney.value, u.free_vmoney.value));
  spendFreeFirst(u.free_vmoney.value, u.vmoney.value, n);
}

// The free part does not help here: with paid 10 and free 100, a price of 20 fails.
void DummyPlayerLogic::consumePaidVirtualMoney(Int n) {
  auto& u = userInfo();
  checkStones(u, n, u.vmoney.value);
  u.vmoney.value = lang::wrapSub(u.vmoney.value, n);
}

void DummyPlayerLogic::consumeFreeVirtualMoney(Int n) {
  auto& u = userInfo();
  checkStones(u, n, u.free_vmoney.value);
  u.free_vmoney.value = lang::wrapSub(u.free_vmoney.value, n);
}

// Paid and free mana are tested as one sum, then the free part is used up before the paid one.
void DummyPlayerLogic::consumeMana(Int n) {
  auto& u = userInfo();
  checkMana(u, n, exactTotal(u.paid_mana.value, u.free_mana.value));
  spendFreeFirst(u.free_mana.value, u.paid_mana.value, n);
}

void DummyPlayerLogic::consumePaidMana(Int n) {
  auto& u = userInfo();
  checkMana(u, n, u.paid_mana.value);
  u.paid_mana.value = lang::wrapSub(u.paid_mana.value, n);
}

void DummyPlayerLogic::consumeFreeMana(Int n) {
  auto& u = userInfo();
  checkMana(u, n, u.free_mana.value);
  u.free_mana.value = lang::wrapSub(u.free_mana.value, n);
}

// Taking 15 from a stamina of 10 leaves 0 and raises no error, unlike the spends around it. A
// negative n raises stamina, up to the largest integer.
void DummyPlayerLogic::consumeStamina(Int n) {
  auto& stamina = userInfo().stamina.value;
  // Exactly: a stored stamina far below 0 stays at 0 rather than wrapping up.
  stamina = std::max<Int>(0, lang::saturate(static_cast<std::int64_t>(stamina) - n));
}

void DummyPlayerLogic::consumeStarCrumb(Int n) {
  auto& held = userInfo().star_crumb.value;
  checkCounter(2368, "星之碎片不足 拥有: ", held, n);
  held = afterTake(held, n);
}

void DummyPlayerLogic::consumeRecuritMedal(Int n) {
  auto& held = userInfo().recurit_medal.value;
  checkCounter(22003, "招募勋章不足 拥有: ", held, n);
  held = afterTake(held, n);
}

void DummyPlayerLogic::consumeBondToken(Int n) {
  auto& held = userInfo().bond_token.value;
  checkCounter(2801, "信赖之证不足 拥有: ", held, n);
  held = afterTake(held, n);
}

void DummyPlayerLogic::consumePooledExperience(Int n) {
  if (currentPooledExp() < n) fail(5070, "尝试将经验值分配给角色，但储备经验值不足");
  auto& pool = userInfo().pooled_exp.value;
  // The pool itself is passed as the cap, so this step cannot raise a pool of 0 or more: an n of
  // -5 leaves it unchanged.
  pool = boundedSum(pool, lang::wrapNeg(n), pool);
}

// An item without an entry fails even when n is 0. One that is used up keeps its entry with count
// 0, which later takes find as held but short.
void DummyPlayerLogic::consumeItem(Int itemId, Int n) {
  const auto it = saveData->items.find(ItemId{itemId});
  if (it == saveData->items.end()) fail(2366, "未拥有道具" + str(itemId));
  if (it->second < n) {
    fail(2366, "道具" + str(itemId) + "不足  拥有: " + str(it->second) + ", 所需数: " + str(n));
  }
  it->second = afterTake(it->second, n);
}

void DummyPlayerLogic::consumeCraftPoint(Int n) { consumeItem(caps_->craftPointItemId(), n); }

// Takes duplicates from the stack and leaves the record and its level in place, even when the
// stack reaches 0.
void DummyPlayerLogic::consumeEquipmentStack(Int equipmentId, Int n) {
  const auto it = saveData->equipments.find(EquipmentId{equipmentId});
  if (it == saveData->equipments.end() || !it->second) {
    fail(2369, "EquipmentID该装备不存在 EquipmentID: " + str(equipmentId));
  }
  if (static_cast<std::int64_t>(it->second->stack.value) - n < 0) fail(2282, "EquipmentStack 必须至少为 0 ");
  it->second->stack.value = afterTake(it->second->stack.value, n);
}

// Removes the whole record, its level and stack with it, where consumeEquipmentStack lowers just
// the stack.
void DummyPlayerLogic::consumeEquipment(Int equipmentId) {
  if (saveData->equipments.erase(EquipmentId{equipmentId}) == 0) {
    fail(2369, "EquipmentID该装备不存在 EquipmentID: " + str(equipmentId));
  }
}

// A character not owned counts as having a stack of 0, so it fails for a positive n, while an n of
// 0 passes and changes nothing.
void DummyPlayerLogic::consumeCharacterStack(Int characterId, Int n) {
  const auto it = saveData->characters.find(CharacterId{characterId});
  const bool owned = it != saveData->characters.end() && it->second;
  const Int stack = owned ? it->second->stack.value : 0;
  if (stack < n) {
    fail(2279,
         "重复数不足。（角色ID:" + str(characterId) + ", 拥有重复数:" + str(stack) + ", 消耗重复数:" + str(n) + "）");
  }
  if (owned) {
    it->second->stack.value = afterTake(it->second->stack.value, n);
    // Spending duplicates counts as using the character, so its use date moves to the fake
    // server's time.
    it->second->use_date = now();
  }
}

// The Unix epoch stands in when no clock was given, so dates written without one are still valid
// times.
common::time::AppTime DummyPlayerLogic::now() const { return common::time::AppTime::make(nowMs_ ? nowMs_() : 0); }

void DummyPlayerLogic::addCharacter(
    Int characterId, Int entryCount,
    std::vector<::vavuzav::remote::common::character::CharacterBondTokenInfo> bondTokens) {
  common::data::save::PlayerSaveDataTools::addCharacterOrStack(*saveData, CharacterId{characterId},
                                                               common::data::character::CharacterEntryCount{entryCount},
                                                               std::move(bondTokens), now());
}

lang::Option<common::data::save::CharacterSaveData> DummyPlayerLogic::deleteCharacter(Int characterId) {
  const auto it = saveData->characters.find(CharacterId{characterId});
  if (it == saveData->characters.end()) return lang::None;
  // The shared pointer is copied before the erase, which would otherwise destroy the map's
  // reference before the record is returned. A null entry is erased as well, but the answer is
  // then None.
  const auto record = it->second;
  saveData->characters.erase(it);
  if (!record) return lang::None;
  return lang::Some(*record);
}

// Tells the change an addition of n would make to the total, without making it. The result is
// negative when the total is already above the cap: total 150 with cap 100 and n 10 gives -50.
Int DummyPlayerLogic::getAdditionalVirtualMoney(Int n) const {
  const auto& u = userInfo();
  return lang::saturate(additional(exactTotal(u.vmoney.value, u.free_vmoney.value), n, caps_->maxVirtualMoney()));
}

Int DummyPlayerLogic::getAdditionalMana(Int n) const {
  const auto& u = userInfo();
  return lang::saturate(additional(exactTotal(u.paid_mana.value, u.free_mana.value), n, caps_->maxMana()));
}

// Paid goes first and so takes the room first: from nothing, with cap 100, adding 80 paid and 50
// free stores 80 and 20.
void DummyPlayerLogic::addVirtualMoney(Int paid, Int free) {
  addPaidVirtualMoney(paid);
  addFreeVirtualMoney(free);
}

void DummyPlayerLogic::addPaidVirtualMoney(Int n) {
  auto& u = userInfo();
  addUnderCap(u.vmoney.value, u.free_vmoney.value, n, caps_->maxVirtualMoney());
}

// The roles are swapped against the paid addition: when the total is above the cap, the free part
// is cut first here.
void DummyPlayerLogic::addFreeVirtualMoney(Int n) {
  auto& u = userInfo();
  addUnderCap(u.free_vmoney.value, u.vmoney.value, n, caps_->maxVirtualMoney());
}

// Paid mana is added first, so it is the free amount that is cut when both do not fit.
void DummyPlayerLogic::addMana(Int paid, Int free) {
  addPaidMana(paid);
  addFreeMana(free);
}

void DummyPlayerLogic::addPaidMana(Int n) {
  auto& u = userInfo();
  addUnderCap(u.paid_mana.value, u.free_mana.value, n, caps_->maxMana());
}

void DummyPlayerLogic::addFreeMana(Int n) {
  auto& u = userInfo();
  addUnderCap(u.free_mana.value, u.paid_mana.value, n, caps_->maxMana());
}

void DummyPlayerLogic::addStarCrumb(Int n) {
  auto& held = userInfo().star_crumb.value;
  held = boundedSum(held, n, caps_->maxStarCrumb());
}

void DummyPlayerLogic::addRecuritMedal(Int n) {
  auto& held = userInfo().recurit_medal.value;
  held = boundedSum(held, n, caps_->maxRecuritMedal());
}

void DummyPlayerLogic::addBoostPoint(Int n) {
  auto& held = userInfo().boost_point.value;
  held = boundedSum(held, n, caps_->maxBoostPoint());
}

void DummyPlayerLogic::addBossBoostPoint(Int n) {
  auto& held = userInfo().boss_boost_point.value;
  held = boundedSum(held, n, caps_->maxBossBoostPoint());
}

void DummyPlayerLogic::addBondToken(Int n) {
  auto& held = userInfo().bond_token.value;
  held = boundedSum(held, n, caps_->maxBondToken());
}

void DummyPlayerLogic::addPooledExperience(Int n) {
  auto& pool = userInfo().pooled_exp.value;
  pool = boundedSum(pool, n, caps_->maxPoolExp());
}

void DummyPlayerLogic::addItem(Int itemId, Int n) {
  // Zero adds nothing: an item not held gets no entry of 0.
  if (n == 0) return;
  // The lookup creates an entry of 0 for an item not held, so the sum starts from 0. A negative n
  // for such an item leaves that entry at 0.
  Int& count = saveData->items[ItemId{itemId}];
  count = boundedSum(count, n, caps_->itemMaxCount(itemId));
}

// Bounded by the largest integer and not by get_maxStamina(), so healing can lift stamina above
// the player's maximum.
void DummyPlayerLogic::healStamina(Int n) {
  auto& stamina = userInfo().stamina.value;
  stamina = boundedSum(stamina, n, std::numeric_limits<Int>::max());
}

void DummyPlayerLogic::setStamina(Int n) { userInfo().stamina.value = std::max<Int>(n, 0); }

void DummyPlayerLogic::healStaminaByRate(double rate) {
  healStamina(common::math::tolerantFloor(static_cast<double>(get_maxStamina()) * rate));
}

void DummyPlayerLogic::setAbilitySoul(Int characterId, Int abilitySoulItemId) {
  // The item is paid for first, so a player without it fails before the character's slot is
  // changed.
  consumeItem(abilitySoulItemId, 1);
  common::data::save::PlayerSaveDataTools::characterSetAbilitySoul(*saveData, CharacterId{characterId},
                                                                   common::data::ability::AbilitySoulId{abilitySoulItemId});
}

void DummyPlayerLogic::removeAbilitySoul(Int characterId, Int abilitySoulItemId) {
  // The soul returns to the inventory through addItem, which holds its count to the item's cap.
  addItem(abilitySoulItemId, 1);
  common::data::save::PlayerSaveDataTools::characterRemoveAbilitySoul(*saveData, CharacterId{characterId});
}

void DummyPlayerLogic::setCharacterOpenedManaBoardIndex(Int characterId, Int index) {
  common::data::save::PlayerSaveDataTools::setCharacterOpenedManaBoardIndex(
      *saveData, CharacterId{characterId}, common::data::ability::mana::ManaBoardIndex{index}, now());
}

void DummyPlayerLogic::setCharacterBondTokenList(
    Int characterId, std::vector<::vavuzav::remote::common::character::CharacterBondTokenInfo> list) {
  common::data::save::PlayerSaveDataTools::setBondTokenList(*saveData, CharacterId{characterId}, std::move(list),
                                                            now());
}

void DummyPlayerLogic::addItems(const std::map<Int, Int>& items) {
  for (const auto& [itemId, n] : items) addItem(itemId, n);
}

// The first copy makes a record at level 1 with an empty stack, and later copies raise the stack.
// Three additions of equipment not held thus end at a stack of 2.
void DummyPlayerLogic::addEquipment(Int equipmentId) {
  auto& record = saveData->equipments[EquipmentId{equipmentId}];
  // The lookup above creates an empty pointer for a new id, so equipment not held and an entry
  // without a record both go on to get a new record.
  if (record) {
    record->stack.value = lang::wrapAdd(record->stack.value, 1);
    return;
  }
  record = std::make_shared<common::data::save::EquipmentSaveData>();
  record->equipmentId = EquipmentId{equipmentId};
  record->protection = false;
  record->stack = {0};
  record->level = {1};
}

void DummyPlayerLogic::upgradeEquipment(Int equipmentId, bool consumesStack, Int levels) {
  // An upgrade raises; a negative count would lower the level, or wrap it
  // past the smallest integer to above the maximum. Refused first, for
  // equipment not held too: the request's item take before it has added
  // what a negative count takes, and only a failed request is undone.
  if (levels < 0) fail(kBadArgumentCode, "equipment upgrade count below 0: " + str(levels));
  const auto it = saveData->equipments.find(EquipmentId{equipmentId});
  // Equipment not held is passed over without an error, unlike in consumeEquipmentStack.
  if (it == saveData->equipments.end() || !it->second) return;
  auto& e = *it->second;
  // Raised exactly: levels beyond the integer's end reach the maximum, and
  // a raise that stays below it fits 32 bits.
  const std::int64_t raised = static_cast<std::int64_t>(e.level.value) + levels;
  const Int maxLevel = caps_->equipmentMaxLevel(equipmentId);
  // Level 3 raised by 4 with a maximum of 5 gives 7, which is stored as 5.
  e.level.value = raised >= maxLevel ? maxLevel : static_cast<Int>(raised);
  if (consumesStack) {
    if (static_cast<std::int64_t>(e.stack.value) - levels < 0) fail(2282, "EquipmentStack 必须至少为 0 ");
    e.stack.value = afterTake(e.stack.value, levels);
  }
}

void DummyPlayerLogic::characterOverLimit(Int characterId, bool useStack, Int steps, lang::Option<Int> item) {
  // At least one step is required, so the takes below lower the stack or item count and cannot add
  // to it.
  common::assert::Assert::assert_(true, steps > 0);
  const auto it = saveData->characters.find(CharacterId{characterId});
  // An id not held and an entry without a record both become a null record, which the branches
  // below test in one way.
  const auto record = it == saveData->characters.end() ? nullptr : it->second;
  if (useStack) {
    if (record) {
      if (static_cast<std::int64_t>(record->stack.value) - steps < 0) {
        fail(2273, "character stack must stay at least 0");
      }
      record->stack.value = afterTake(record->stack.value, steps);
    }
  } else {
    // Without the stack the request has to name the item that pays, at one item per step.
    if (item.isNone()) fail(5062, "未指定上限突破道具");
    consumeItem(item.get(), steps);
  }
  if (!record) return;
  const Int step = lang::wrapAdd(record->over_limit_step.value, steps);
  // Steps run from 0 to 12: 10 raised by 3 gives 13 and is refused. A sum that wraps past the
  // largest integer turns negative, which the lower test catches.
  if (step < 0 || step > 12) fail(2275, "over-limit step out of range: " + str(step));
  record->over_limit_step.value = step;
}

void DummyPlayerLogic::applyCurrentSingleStage(lang::Option<Int> stageId) {
  // The selection belongs to the device's local records, not to the save record the other
  // operations change.
  auto& quest = records->misc.quest;
  // No stage clears the selected chapter but keeps the stages remembered for the chapters.
  if (stageId.isNone()) {
    quest.lastSelectedMainChapter = std::nullopt;
    return;
  }
  // A stage id holds the chapter in its thousands and the node in the last three digits: 12003 is
  // chapter 12, node 3.
  const Int chapter = common::math::tolerantFloor(stageId.get() / 1000.0);
  const Int node = stageId.get() % 1000;
  quest.lastSelectedMainChapter = master::generated::MainChapterId{chapter};
  auto& stages = quest.lastSelectedMainStages;
  // A chapter already in the list has its node replaced, so selecting another stage of it adds no
  // second entry.
  const auto it =
      std::find_if(stages.begin(), stages.end(), [&](const auto& s) { return s.chapterId.value == chapter; });
  if (it != stages.end()) {
    it->stageNodeId = master::generated::MainStageNodeId{node};
  } else {
    common::data::localStore::MainStageNodeData entry;
    entry.chapterId = {chapter};
    entry.stageNodeId = master::generated::MainStageNodeId{node};
    stages.push_back(entry);
  }
}

namespace rc = ::vavuzav::remote::common;

// The optional fields set here are filled whether or not their values changed, so the receiver
// gets the account values as a whole.
rc::user::CommonResponseUserInfo DummyPlayerLogic::getUserInfo() const {
  const auto& i = saveData->userInfo;
  rc::user::CommonResponseUserInfo u;
  u.vmoney = lang::Some(i.vmoney);
  u.free_vmoney = lang::Some(i.free_vmoney);
  u.paid_mana = lang::Some(i.paid_mana);
  u.free_mana = lang::Some(i.free_mana);
  u.stamina = lang::Some(i.stamina);
  u.stamina_heal_time = lang::Some(i.stamina_heal_time);
  u.star_crumb = lang::Some(i.star_crumb);
  u.recurit_medal = lang::Some(i.recurit_medal);
  u.rank_point = lang::Some(i.rank_point);
  u.boost_point = lang::Some(i.boost_point);
  u.boss_boost_point = lang::Some(i.boss_boost_point);
  u.bond_token = lang::Some(i.bond_token);
  // The stored pool is sent, not the result of currentPooledExp(); the gain time that goes with it
  // tells from when the accrual counts.
  u.exp_pool = lang::Some(i.pooled_exp);
  u.exp_pooled_time = lang::Some(i.pooled_exp_gain_time);
  u.degree_id = lang::Some(i.degree_id);
  u.month_card_remain_days = lang::Some(i.month_card_remain_days);
  u.weekly_bonus_remain_days = lang::Some(i.weekly_bonus_remain_days);
  u.monthly_payment_total = lang::Some(i.monthly_payment_total);
  u.is_bought_fund_laite = lang::Some(i.is_bought_fund_laite);
  u.is_bought_fund_main_quest = lang::Some(i.is_bought_fund_main_quest);
  u.is_bought_fund_ex_quest = lang::Some(i.is_bought_fund_ex_quest);
  return u;
}

rc::equipment::CommonResponseEquipmentInfo DummyPlayerLogic::toEquipmentInfo(
    const common::data::save::EquipmentSaveData& record) {
  // The values are matched by position, so their order must follow the fields of the answer type:
  // id, level, protection, stack.
  return {record.equipmentId, record.level, record.protection, record.stack};
}

std::vector<rc::equipment::CommonResponseEquipmentInfo> DummyPlayerLogic::getEquipmentList() const {
  std::vector<rc::equipment::CommonResponseEquipmentInfo> out;
  for (const auto& [id, record] : saveData->equipments) {
    // An entry without a record has nothing to send and is left out.
    if (record) out.push_back(toEquipmentInfo(*record));
  }
  return out;
}

rc::character::CommonResponseCharacterInfo DummyPlayerLogic::toCharacterInfo(
    const common::data::save::CharacterSaveData& c) {
  rc::character::CommonResponseCharacterInfo info;
  info.character_id = c.id;
  // The save record holds times, while the answer carries both dates as Japan Standard Time
  // strings.
  info.create_time = common::time::AppTime::toJapanStandardTimeString(c.join_date);
  info.update_time = common::time::AppTime::toJapanStandardTimeString(c.use_date);
  info.ability_soul_slot_1 = c.ability_soul_slot;
  info.entry_count = lang::Some(c.entry_count);
  info.bond_token_list = lang::Some(c.bond_token_list);
  info.stack = lang::Some(c.stack);
  info.exp = lang::Some(c.exp);
  info.over_limit_step = lang::Some(c.over_limit_step);
  info.protection = lang::Some(c.protection);
  info.evolution_level = lang::Some(c.evolution_level);
  info.episode_learn_count = lang::Some(c.episode_learn_count);
  info.mana_board_index = lang::Some(c.mana_board_index);
  return info;
}

std::vector<rc::character::CommonResponseCharacterInfo> DummyPlayerLogic::getCharacterList() const {
  std::vector<rc::character::CommonResponseCharacterInfo> out;
  // The lookup and the dereference have no check of their own: they rely on getOwnedCharacterIds()
  // giving ids that have a record in the map.
  for (const auto& id : getOwnedCharacterIds()) out.push_back(toCharacterInfo(*saveData->characters.at(id)));
  return out;
}

}  // namespace vavuzav::context::remote::dummy
