#pragma once
// What a continuation record's `next` reads of the battle's components at
// the end of a terrain, one plain value per component, filled by the
// battle: the squad and its members, the zone manager, the combo, score
// and elapsed-time calculators, the skill chain manager, the continue
// counter, the battle-wide ability trigger, the obtainable item manager
// and the multiballs' common totalizer.
#include <map>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/instant/CharacterThresholdAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/instant/ConditionAbilityTargetKind.hpp"
#include "vavuzav/common/data/ability/instant/ThresholdAbilityTriggerKind.hpp"
#include "vavuzav/common/data/battle/restore/MemberAbilityTotalizerContinutionData.hpp"
#include "vavuzav/common/data/quest/score/BattleScore.hpp"
#include "vavuzav/master/generated/ScoreBonusId.hpp"
#include "vavuzav/online/ElapsedMillisecond.hpp"
#include "vavuzav/remote/quest/finish/BattleZonePlayStatistics.hpp"
#include "vavuzav/scene/battle/battle/ObtainableInstantItemSourceAtZone.hpp"

namespace vavuzav::common::data::battle::restore {

// One occupied squad slot.
struct ContinuationMember {
  lang::Int index = 0;
  lang::Int numRevivals = 0;
  lang::Int numCollisions = 0;
  lang::Int additionalCount = 0;
  lang::Int actionSkillExecutionCount = 0;
  double healthPointRatio = 0;
  double maxHealthPoint = 0;
  double maxStatsModifier = 0;
  double skillPointRatio = 0;
  std::map<lang::Int, lang::Int> abilityTriggerExecuteCount;
  std::map<ability::instant::CharacterThresholdAbilityTriggerKind, lang::Int> abilityTriggerThresholdExecuteCount;
  std::map<lang::Int, lang::Int> abilityTriggerHighHealExecuteCount;
  std::map<ability::instant::ConditionAbilityTargetKind, lang::Int> conditionSlotExecuteCount;
  MemberAbilityTotalizerContinutionData abilityTotalizer;
};

struct ContinuationSquad {
  // One per slot, None for an empty one.
  std::vector<lang::Option<ContinuationMember>> members;
  std::map<ability::instant::ConditionAbilityTargetKind, lang::Int> conditionSlotExecuteCount;
};

struct ContinuationZoneManager {
  // The zones of the terrain just played.
  lang::Int totalZones = 0;
  std::vector<remote::quest::finish::BattleZonePlayStatistics> statistics;
};

struct ContinuationComboCalculator {
  lang::Int maxCombo = 0;
};

struct ContinuationScoreCalculator {
  quest::score::BattleScore score;
  // The achieved bonus ids in the set's iteration order.
  std::vector<master::generated::ScoreBonusId> doneIds;
  lang::Int weakPointCount = 0;
  lang::Int skillChainContribution = 0;
  lang::Int maxFlightDuration = 0;
  lang::Int skillInvokeCount = 0;
  lang::Int guardCount = 0;
};

struct ContinuationElapsedTimeCalculator {
  online::ElapsedMillisecond timeLimit;
  online::ElapsedMillisecond rawTime;
  online::ElapsedMillisecond maxRawTime;
  online::ElapsedMillisecond autoplayTime;
  online::ElapsedMillisecond feverTime;
  lang::Int rawFrame = 0;
  lang::Int autoplayFrame = 0;
  lang::Int feverFrame = 0;
};

struct ContinuationSkillChainManager {
  lang::Int maxSkillChainSize = 0;
};

struct ContinuationContinueCounter {
  lang::Int currentContinueCount = 0;
};

struct ContinuationBattleAbilityTrigger {
  std::map<lang::Int, lang::Int> executeCount;
  std::map<ability::instant::ThresholdAbilityTriggerKind, lang::Int> thresholdExecuteCount;
  std::map<ability::instant::ConditionAbilityTargetKind, lang::Int> enemyConditionExecuteCount;
};

struct ContinuationObtainableInstantItemManager {
  std::vector<::vavuzav::scene::battle::battle::ObtainableInstantItemSourceAtZone> obtainedInstantItems;
};

struct ContinuationCommonMultiballTotalizer {
  MemberAbilityTotalizerContinutionData totalizer;
};

}  // namespace vavuzav::common::data::battle::restore
