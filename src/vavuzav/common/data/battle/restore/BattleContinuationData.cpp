/*
 * Builds the record a battle hands from one terrain to the next, and answers per-member questions
 * when the following battle starts. A record begins with little more than a time limit; `next`
 * then derives a fresh record from the finished battle's components and leaves the current one
 * untouched. Only the terrain and zone positions continue from the old record. Every other value
 * replaces its predecessor, so a component must already hold any running total that is to survive.
 * The accessors at the end read the per-member maps through two lookup helpers, which differ in
 * how they report a missing member.
 */
#include "vavuzav/common/data/battle/restore/BattleContinuationData.hpp"

namespace vavuzav::common::data::battle::restore {

namespace {

// Looks up with find because operator[] would insert and cannot be used on a const map. The
// fallback is cast to the map's value type, so a plain 0 serves an integer map, and the result is
// a copy.
template <class M, class D>
auto valueOr(const M& map, lang::Int key, D fallback) {
  const auto it = map.find(key);
  return it == map.end() ? static_cast<typename M::mapped_type>(fallback) : it->second;
}

// For values where absence has its own meaning: a stored 0 comes back as Some(0), a missing key as
// None.
template <class M>
lang::Option<typename M::mapped_type> optionalValue(const M& map, lang::Int key) {
  const auto it = map.find(key);
  if (it == map.end()) return lang::None;
  return lang::Some(it->second);
}

}  // namespace

// In the initializer the outer name is the member and the inner one the parameter. The other
// fields rely on their in-class initializers.
BattleContinuationData::BattleContinuationData(online::ElapsedMillisecond timeLimit) : timeLimit(timeLimit) {}

BattleContinuationData BattleContinuationData::init(online::ElapsedMillisecond timeLimit) {
  return BattleContinuationData(timeLimit);
}

// The indexes are stored as given, with no range check. The member maps stay empty, so members
// read as in a new record.
BattleContinuationData BattleContinuationData::createDummy(lang::Int terrainIndex, lang::Int zoneIndex,
                                                           online::ElapsedMillisecond timeLimit) {
  BattleContinuationData data(timeLimit);
  data.terrainIndex = terrainIndex;
  data.zoneIndex = zoneIndex;
  return data;
}

BattleContinuationData BattleContinuationData::next(
    const ContinuationSquad& squad, const ContinuationZoneManager& zoneManager,
    const ContinuationComboCalculator& comboCalculator, const ContinuationScoreCalculator& scoreCalculator,
    const ContinuationElapsedTimeCalculator& elapsedTimeCalculator,
    const ContinuationSkillChainManager& skillChainManager, const ContinuationContinueCounter& continueCounter,
    const ContinuationBattleAbilityTrigger& battleAbilityTrigger,
    const ContinuationObtainableInstantItemManager& obtainableInstantItemManager,
    const ContinuationCommonMultiballTotalizer& commonMultiballTotalizer) const {
  // The frame of the following terrain.
  BattleContinuationData n(elapsedTimeCalculator.timeLimit);
  n.terrainIndex = lang::wrapAdd(terrainIndex, 1);
  // Zone indexes run on across terrains. Starting at 0, a terrain of 3 zones leads to 3, and a
  // following one of 2 zones leads to 5, while the terrain index goes 0, 1, 2.
  n.zoneIndex = lang::wrapAdd(zoneIndex, zoneManager.totalZones);
  // Assigned, not appended: the list held by the current record is not carried over.
  n.statistics = zoneManager.statistics;

  // The battle-wide trigger counts and the squad's condition slot.
  n.battleAbilityTriggerExecuteCounts = battleAbilityTrigger.executeCount;
  n.battleAbilityTriggerThresholdExecuteCounts = battleAbilityTrigger.thresholdExecuteCount;
  n.battleAbilityTriggerEnemyConditionExecuteCounts = battleAbilityTrigger.enemyConditionExecuteCount;
  n.squadAbilityTriggerConditionExecuteCount = squad.conditionSlotExecuteCount;

  // Each occupied slot under its member's index; empty slots leave no entry.
  for (const auto& slot : squad.members) {
    // Must precede get(), which is meant for occupied slots. Keys come from the member's own
    // index, not the slot position, so if two slots shared an index the later one would win.
    if (slot.isNone()) continue;
    const ContinuationMember& m = slot.get();
    n.revivalCounts[m.index] = m.numRevivals;
    n.coffinAdditionalCounts[m.index] = m.additionalCount;
    n.coffinCollisionCounts[m.index] = m.numCollisions;
    n.actionSkillExecutionCounts[m.index] = m.actionSkillExecutionCount;
    n.healthPointRatios[m.index] = m.healthPointRatio;
    n.maxHealthPoints[m.index] = m.maxHealthPoint;
    n.maxHealthPointStatsModifers[m.index] = m.maxStatsModifier;
    n.skillPointRatios[m.index] = m.skillPointRatio;
    // A member with no counts still gets an entry holding an empty map, which the accessors return
    // just like a missing entry.
    n.memberAbilityTriggerExecuteCounts[m.index] = m.abilityTriggerExecuteCount;
    n.memberAbilityTriggerThresholdExecuteCounts[m.index] = m.abilityTriggerThresholdExecuteCount;
    n.memberAbilityTriggerConditionExecuteCounts[m.index] = m.conditionSlotExecuteCount;
    n.memberAbilityTriggerHighHealExecuteCounts[m.index] = m.abilityTriggerHighHealExecuteCount;
    n.memberAbilityTotalizers[m.index] = m.abilityTotalizer;
  }

  // Score, times, chains, continues, items and the common totals.
  n.maxCombo = comboCalculator.maxCombo;
  n.battleScore = scoreCalculator.score;
  // The order is kept as received, and it matters to equality, since the record compares this list
  // element by element.
  n.scoreBonuses = scoreCalculator.doneIds;
  n.weakPointCount = scoreCalculator.weakPointCount;
  n.skillChainContribution = scoreCalculator.skillChainContribution;
  n.maxFlightDuration = scoreCalculator.maxFlightDuration;
  n.guardCount = scoreCalculator.guardCount;
  n.skillInvokeCount = scoreCalculator.skillInvokeCount;
  n.maxSkillChainSize = skillChainManager.maxSkillChainSize;
  // The time limit is absent from this group because the constructor call above already took it
  // from the same calculator.
  n.rawTime = elapsedTimeCalculator.rawTime;
  n.maxRawTime = elapsedTimeCalculator.maxRawTime;
  n.autoplayTime = elapsedTimeCalculator.autoplayTime;
  n.feverTime = elapsedTimeCalculator.feverTime;
  n.rawFrame = elapsedTimeCalculator.rawFrame;
  n.autoplayFrame = elapsedTimeCalculator.autoplayFrame;
  n.feverFrame = elapsedTimeCalculator.feverFrame;
  n.currentContinueCount = continueCounter.currentContinueCount;
  n.obtainedInstantItems = obtainableInstantItemManager.obtainedInstantItems;
  // This fills the optional even when the totals are empty, so a record made here never compares
  // equal to a newly made one.
  n.commonMultiballAbilityTotalizer = commonMultiballTotalizer.totalizer;
  return n;
}

double BattleContinuationData::getHealthPointRatio(lang::Int memberIndex) const {
  return valueOr(healthPointRatios, memberIndex, 1.0);
}
double BattleContinuationData::getSkillPointRatio(lang::Int memberIndex) const {
  return valueOr(skillPointRatios, memberIndex, 0.0);
}
double BattleContinuationData::getMaxHealthPointStatsModifers(lang::Int memberIndex) const {
  return valueOr(maxHealthPointStatsModifers, memberIndex, 0.0);
}
lang::Int BattleContinuationData::getrevivalCount(lang::Int memberIndex) const {
  return valueOr(revivalCounts, memberIndex, 0);
}
lang::Option<double> BattleContinuationData::getMaxHealthPoint(lang::Int memberIndex) const {
  return optionalValue(maxHealthPoints, memberIndex);
}
// After `next`, an occupied slot without collisions gives Some(0); None means the record has no
// entry for that member.
lang::Option<lang::Int> BattleContinuationData::getCoffinCollisionCount(lang::Int memberIndex) const {
  return optionalValue(coffinCollisionCounts, memberIndex);
}
lang::Option<lang::Int> BattleContinuationData::getCoffinAdditionalCount(lang::Int memberIndex) const {
  return optionalValue(coffinAdditionalCounts, memberIndex);
}
lang::Option<lang::Int> BattleContinuationData::getActionSkillExecutionCounts(lang::Int memberIndex) const {
  return optionalValue(actionSkillExecutionCounts, memberIndex);
}
// Returns a copy, so changing the result does not alter the record.
std::map<lang::Int, lang::Int> BattleContinuationData::getAbilityTriggerExecuteCount(lang::Int memberIndex) const {
  return valueOr(memberAbilityTriggerExecuteCounts, memberIndex, std::map<lang::Int, lang::Int>{});
}
std::map<ability::instant::CharacterThresholdAbilityTriggerKind, lang::Int>
BattleContinuationData::getAbilityTriggerThresholdExecuteCount(lang::Int memberIndex) const {
  return valueOr(memberAbilityTriggerThresholdExecuteCounts, memberIndex,
                 std::map<ability::instant::CharacterThresholdAbilityTriggerKind, lang::Int>{});
}
std::map<lang::Int, lang::Int> BattleContinuationData::getAbilityTriggerHighHealExecuteCount(
    lang::Int memberIndex) const {
  return valueOr(memberAbilityTriggerHighHealExecuteCounts, memberIndex, std::map<lang::Int, lang::Int>{});
}
// Reads the member's own counts only; the squad-wide counts of the same key type are kept in a
// separate map.
std::map<ability::instant::ConditionAbilityTargetKind, lang::Int>
BattleContinuationData::getAbilityTriggerConditionExecuteCount(lang::Int memberIndex) const {
  return valueOr(memberAbilityTriggerConditionExecuteCounts, memberIndex,
                 std::map<ability::instant::ConditionAbilityTargetKind, lang::Int>{});
}

}  // namespace vavuzav::common::data::battle::restore
