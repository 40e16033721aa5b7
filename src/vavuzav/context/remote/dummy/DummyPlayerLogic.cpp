#include "vavuzav/context/remote/dummy/DummyPlayerLogic.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "vavuzav/common/assert/Assert.hpp"
#include "vavuzav/common/data/player/PlayerSaveRecords.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::remote::dummy {
namespace {

using lang::Int;

std::string str(Int n) { return std::to_string(n); }

[[noreturn]] void fail(Int code, std::string message) { throw error::ClientError(code, std::move(message)); }

void checkStones(const DummyPlayerSaveData& s, Int n, Int held) {
  if (held < n) {
    fail(2363, "虚拟货币不足。消耗:" + str(n) + ", 拥有付费:" + str(s.paidVirtualMoney) +
                   ", 拥有免费:" + str(s.freeVirtualMoney));
  }
}

void checkMana(const DummyPlayerSaveData& s, Int n, Int held) {
  if (held < n) {
    fail(2800, " 玛纳不足。消耗:" + str(n) + ", 拥有付费:" + str(s.paidMana) + ", 拥有免费:" + str(s.freeMana));
  }
}

void checkCounter(Int code, const char* text, Int held, Int n) {
  if (held < n) fail(code, text + str(held) + ", 所需数: " + str(n));
}

// The change that keeps paid + free at most at the cap.
Int additional(Int total, Int n, Int cap) { return total + n <= cap ? n : n - (total + n - cap); }

// A total above the cap is brought down to the cap by the next addition.
// No part goes below 0: the part added to is lowered to 0 first, then the
// other takes the rest of the cut (paid 0, free 150, cap 100, add 10 paid:
// paid 0, free 100).
// Amounts are never negative; a part that a negative n would take below 0
// stops at 0 and leaves the other as it is.
void addUnderCap(Int& part, Int& other, Int n, Int cap) {
  const Int change = additional(part + other, n, cap);
  const Int after = part + change;
  if (after < 0 && change != n) other = std::max<Int>(0, other + after);
  part = std::max<Int>(0, after);
}

// held + n within 0 and the cap, summed in 64 bits.
Int boundedSum(Int held, Int n, Int cap) {
  const std::int64_t sum = static_cast<std::int64_t>(held) + n;
  return static_cast<Int>(std::clamp<std::int64_t>(sum, 0, std::max<Int>(cap, 0)));
}

void spendFreeFirst(Int& free, Int& paid, Int n) {
  if (free >= n) {
    free -= n;
  } else {
    paid -= n - free;
    free = 0;
  }
}

}  // namespace

DummyPlayerLogic::DummyPlayerLogic(DummyPlayerSaveData& save, std::shared_ptr<const DummyPlayerCaps> caps,
                                   std::function<double()> nowMs)
    : save_(save), caps_(std::move(caps)), nowMs_(std::move(nowMs)) {}

Int DummyPlayerLogic::currentPooledExp() const {
  const Int seconds = caps_->pooledExpGainSeconds();
  std::int64_t gained = 0;
  if (nowMs_ && seconds > 0) {
    const double since = nowMs_() - save_.pooledExpGainTime * 1000;
    const Int steps = common::math::tolerantFloor(since / (static_cast<double>(seconds) * 1000));
    // The player model's product is a 32-bit one.
    gained = lang::wrapMul(caps_->pooledExpGainValue(), steps);
  }
  const std::int64_t pool = static_cast<std::int64_t>(save_.pooledExp) + gained;
  return static_cast<Int>(std::clamp<std::int64_t>(pool, 0, std::max<Int>(caps_->maxPoolExp(), 0)));
}

void DummyPlayerLogic::consumeVirtualMoney(Int n) {
  checkStones(save_, n, save_.paidVirtualMoney + save_.freeVirtualMoney);
  spendFreeFirst(save_.freeVirtualMoney, save_.paidVirtualMoney, n);
}

void DummyPlayerLogic::consumePaidVirtualMoney(Int n) {
  checkStones(save_, n, save_.paidVirtualMoney);
  save_.paidVirtualMoney -= n;
}

void DummyPlayerLogic::consumeFreeVirtualMoney(Int n) {
  checkStones(save_, n, save_.freeVirtualMoney);
  save_.freeVirtualMoney -= n;
}

void DummyPlayerLogic::consumeMana(Int n) {
  checkMana(save_, n, save_.paidMana + save_.freeMana);
  spendFreeFirst(save_.freeMana, save_.paidMana, n);
}

void DummyPlayerLogic::consumePaidMana(Int n) {
  checkMana(save_, n, save_.paidMana);
  save_.paidMana -= n;
}

void DummyPlayerLogic::consumeFreeMana(Int n) {
  checkMana(save_, n, save_.freeMana);
  save_.freeMana -= n;
}

void DummyPlayerLogic::consumeStamina(Int n) { save_.stamina = std::max<Int>(0, save_.stamina - n); }

void DummyPlayerLogic::consumeStarCrumb(Int n) {
  checkCounter(2368, "星之碎片不足 拥有: ", save_.starCrumb, n);
  save_.starCrumb -= n;
}

void DummyPlayerLogic::consumeRecuritMedal(Int n) {
  checkCounter(22003, "招募勋章不足 拥有: ", save_.recuritMedal, n);
  save_.recuritMedal -= n;
}

void DummyPlayerLogic::consumeBondToken(Int n) {
  checkCounter(2801, "信赖之证不足 拥有: ", save_.bondToken, n);
  save_.bondToken -= n;
}

void DummyPlayerLogic::consumePooledExperience(Int n) {
  if (currentPooledExp() < n) fail(5070, "尝试将经验值分配给角色，但储备经验值不足");
  save_.pooledExp = boundedSum(save_.pooledExp, lang::wrapNeg(n), save_.pooledExp);
}

void DummyPlayerLogic::consumeItem(Int itemId, Int n) {
  const auto it = save_.items.find(itemId);
  if (it == save_.items.end()) fail(2366, "未拥有道具" + str(itemId));
  if (it->second < n) {
    fail(2366, "道具" + str(itemId) + "不足  拥有: " + str(it->second) + ", 所需数: " + str(n));
  }
  it->second -= n;
}

void DummyPlayerLogic::consumeCraftPoint(Int n) { consumeItem(caps_->craftPointItemId(), n); }

void DummyPlayerLogic::consumeEquipmentStack(Int equipmentId, Int n) {
  const auto it = save_.equipments.find(equipmentId);
  if (it == save_.equipments.end()) fail(2369, "EquipmentID该装备不存在 EquipmentID: " + str(equipmentId));
  if (it->second.stack - n < 0) fail(2282, "EquipmentStack 必须至少为 0 ");
  it->second.stack -= n;
}

void DummyPlayerLogic::consumeEquipment(Int equipmentId) {
  if (save_.equipments.erase(equipmentId) == 0) {
    fail(2369, "EquipmentID该装备不存在 EquipmentID: " + str(equipmentId));
  }
}

void DummyPlayerLogic::consumeCharacterStack(Int characterId, Int n) {
  const auto it = save_.characters.find(characterId);
  const Int stack = it == save_.characters.end() ? 0 : it->second.stack.value;
  if (stack < n) {
    fail(2279,
         "重复数不足。（角色ID:" + str(characterId) + ", 拥有重复数:" + str(stack) + ", 消耗重复数:" + str(n) + "）");
  }
  if (it != save_.characters.end()) {
    it->second.stack.value -= n;
    it->second.use_date = now();
  }
}

common::time::AppTime DummyPlayerLogic::now() const { return common::time::AppTime::make(nowMs_ ? nowMs_() : 0); }

void DummyPlayerLogic::addCharacter(
    Int characterId, Int entryCount,
    std::vector<::vavuzav::remote::common::character::CharacterBondTokenInfo> bondTokens) {
  common::data::player::PlayerSaveRecords records;
  const auto owned = save_.characters.find(characterId);
  if (owned != save_.characters.end()) {
    records.characters[characterId] = std::make_shared<common::data::save::CharacterSaveData>(owned->second);
  }
  const auto record = common::data::player::PlayerSaveDataTools::addCharacterOrStack(
      records, master::generated::CharacterId{characterId}, common::data::character::CharacterEntryCount{entryCount},
      std::move(bondTokens), now());
  save_.characters[characterId] = *record;
}

lang::Option<common::data::save::CharacterSaveData> DummyPlayerLogic::deleteCharacter(Int characterId) {
  const auto it = save_.characters.find(characterId);
  if (it == save_.characters.end()) return lang::None;
  auto record = std::move(it->second);
  save_.characters.erase(it);
  return lang::Some(std::move(record));
}

Int DummyPlayerLogic::getAdditionalVirtualMoney(Int n) const {
  return additional(save_.paidVirtualMoney + save_.freeVirtualMoney, n, caps_->maxVirtualMoney());
}

Int DummyPlayerLogic::getAdditionalMana(Int n) const {
  return additional(save_.paidMana + save_.freeMana, n, caps_->maxMana());
}

void DummyPlayerLogic::addVirtualMoney(Int paid, Int free) {
  addPaidVirtualMoney(paid);
  addFreeVirtualMoney(free);
}

void DummyPlayerLogic::addPaidVirtualMoney(Int n) {
  addUnderCap(save_.paidVirtualMoney, save_.freeVirtualMoney, n, caps_->maxVirtualMoney());
}

void DummyPlayerLogic::addFreeVirtualMoney(Int n) {
  addUnderCap(save_.freeVirtualMoney, save_.paidVirtualMoney, n, caps_->maxVirtualMoney());
}

void DummyPlayerLogic::addMana(Int paid, Int free) {
  addPaidMana(paid);
  addFreeMana(free);
}

void DummyPlayerLogic::addPaidMana(Int n) {
  addUnderCap(save_.paidMana, save_.freeMana, n, caps_->maxMana());
}

void DummyPlayerLogic::addFreeMana(Int n) {
  addUnderCap(save_.freeMana, save_.paidMana, n, caps_->maxMana());
}

void DummyPlayerLogic::addStarCrumb(Int n) { save_.starCrumb = boundedSum(save_.starCrumb, n, caps_->maxStarCrumb()); }

void DummyPlayerLogic::addRecuritMedal(Int n) {
  save_.recuritMedal = boundedSum(save_.recuritMedal, n, caps_->maxRecuritMedal());
}

void DummyPlayerLogic::addBoostPoint(Int n) {
  save_.boostPoint = boundedSum(save_.boostPoint, n, caps_->maxBoostPoint());
}

void DummyPlayerLogic::addBossBoostPoint(Int n) {
  save_.bossBoostPoint = boundedSum(save_.bossBoostPoint, n, caps_->maxBossBoostPoint());
}

void DummyPlayerLogic::addBondToken(Int n) { save_.bondToken = boundedSum(save_.bondToken, n, caps_->maxBondToken()); }

void DummyPlayerLogic::addPooledExperience(Int n) {
  save_.pooledExp = boundedSum(save_.pooledExp, n, caps_->maxPoolExp());
}

void DummyPlayerLogic::addItem(Int itemId, Int n) {
  Int& count = save_.items[itemId];
  count = boundedSum(count, n, caps_->itemMaxCount(itemId));
}

void DummyPlayerLogic::healStamina(Int n) {
  save_.stamina = boundedSum(save_.stamina, n, std::numeric_limits<Int>::max());
}

void DummyPlayerLogic::addItems(const std::map<Int, Int>& items) {
  for (const auto& [itemId, n] : items) addItem(itemId, n);
}

void DummyPlayerLogic::addEquipment(Int equipmentId) {
  const auto it = save_.equipments.find(equipmentId);
  if (it != save_.equipments.end()) {
    it->second.stack += 1;
  } else {
    save_.equipments.emplace(equipmentId, DummyPlayerSaveData::Equipment{equipmentId, false, 0, 1});
  }
}

void DummyPlayerLogic::upgradeEquipment(Int equipmentId, bool consumesStack, Int levels) {
  const auto it = save_.equipments.find(equipmentId);
  if (it == save_.equipments.end()) return;
  it->second.level = std::min(it->second.level + levels, caps_->equipmentMaxLevel(equipmentId));
  if (consumesStack) {
    if (it->second.stack - levels < 0) fail(2282, "EquipmentStack 必须至少为 0 ");
    it->second.stack -= levels;
  }
}

void DummyPlayerLogic::characterOverLimit(Int characterId, bool useStack, Int steps, lang::Option<Int> item) {
  common::assert::Assert::assert_(true, steps > 0);
  const auto it = save_.characters.find(characterId);
  if (useStack) {
    if (it != save_.characters.end()) {
      if (it->second.stack.value - steps < 0) fail(2273, "character stack must stay at least 0");
      it->second.stack.value -= steps;
    }
  } else {
    if (item.isNone()) fail(5062, "未指定上限突破道具");
    consumeItem(item.get(), steps);
  }
  if (it == save_.characters.end()) return;
  const Int step = it->second.over_limit_step.value + steps;
  if (step < 0 || step > 12) fail(2275, "over-limit step out of range: " + str(step));
  it->second.over_limit_step.value = step;
}

void DummyPlayerLogic::applyCurrentSingleStage(lang::Option<Int> stageId) {
  if (stageId.isNone()) {
    save_.lastSelectedMainChapter = lang::None;
    return;
  }
  const Int chapter = stageId.get() / 1000;
  const Int node = stageId.get() % 1000;
  save_.lastSelectedMainChapter = lang::Some(chapter);
  auto& stages = save_.lastSelectedMainStages;
  const auto it = std::find_if(stages.begin(), stages.end(), [&](const auto& s) { return s.chapterId == chapter; });
  if (it != stages.end()) {
    it->stageNodeId = node;
  } else {
    stages.push_back({chapter, node});
  }
}

}  // namespace vavuzav::context::remote::dummy
