#pragma once
// The state carried from one terrain (floor) of a quest to the next: where
// the next terrain starts, each member's health, gauges and counters (maps
// keyed by the member's index, one entry per occupied squad slot), the
// score and its counters, the times and frames, the items obtained, the
// ability trigger counts and the totals of lasting effects one-shot
// abilities granted. A new record holds indexes 0, empty lists and maps,
// zero counts, score 0, no common multiball totalizer and the time limit it
// is made with; `next` builds the following terrain's record from the
// battle's components. Read back from storage the fields are taken as
// stored; a member missing from a map reads as the accessors' defaults.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/Show.hpp"
#include "lang/Tie.hpp"
#include "vavuzav/common/data/ability/instant/CharacterThresholdAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/instant/ConditionAbilityTargetKind.hpp"
#include "vavuzav/common/data/ability/instant/ThresholdAbilityTriggerKind.hpp"
#include "vavuzav/common/data/battle/restore/BattleContinuationComponents.hpp"
#include "vavuzav/common/data/battle/restore/MemberAbilityTotalizerContinutionData.hpp"
#include "vavuzav/common/data/quest/score/BattleScore.hpp"
#include "vavuzav/master/generated/ScoreBonusId.hpp"
#include "vavuzav/online/ElapsedMillisecond.hpp"
#include "vavuzav/remote/quest/finish/BattleZonePlayStatistics.hpp"
#include "vavuzav/scene/battle/battle/ObtainableInstantItemSourceAtZone.hpp"

namespace vavuzav::common::data::battle::restore {

class BattleContinuationData {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.restore.BattleContinuationData";

  lang::Int terrainIndex{};
  lang::Int zoneIndex{};
  std::vector<remote::quest::finish::BattleZonePlayStatistics> statistics{};
  std::map<lang::Int, lang::Int> revivalCounts{};
  std::map<lang::Int, lang::Int> coffinAdditionalCounts{};
  std::map<lang::Int, lang::Int> coffinCollisionCounts{};
  std::map<lang::Int, lang::Int> actionSkillExecutionCounts{};
  std::map<lang::Int, double> healthPointRatios{};
  std::map<lang::Int, double> maxHealthPoints{};
  std::map<lang::Int, double> maxHealthPointStatsModifers{};
  std::map<lang::Int, double> skillPointRatios{};
  lang::Int maxCombo{};
  quest::score::BattleScore battleScore{};
  std::vector<master::generated::ScoreBonusId> scoreBonuses{};
  lang::Int weakPointCount{};
  lang::Int skillChainContribution{};
  lang::Int maxSkillChainSize{};
  lang::Int maxFlightDuration{};
  lang::Int guardCount{};
  lang::Int skillInvokeCount{};
  std::vector<::vavuzav::scene::battle::battle::ObtainableInstantItemSourceAtZone> obtainedInstantItems{};
  online::ElapsedMillisecond rawTime{};
  online::ElapsedMillisecond maxRawTime{};
  online::ElapsedMillisecond autoplayTime{};
  online::ElapsedMillisecond feverTime{};
  online::ElapsedMillisecond timeLimit{};
  lang::Int rawFrame{};
  lang::Int autoplayFrame{};
  lang::Int feverFrame{};
  lang::Int currentContinueCount{};
  std::map<lang::Int, lang::Int> battleAbilityTriggerExecuteCounts{};
  std::map<ability::instant::ThresholdAbilityTriggerKind, lang::Int> battleAbilityTriggerThresholdExecuteCounts{};
  std::map<ability::instant::ConditionAbilityTargetKind, lang::Int> battleAbilityTriggerEnemyConditionExecuteCounts{};
  std::map<lang::Int, std::map<lang::Int, lang::Int>> memberAbilityTriggerExecuteCounts{};
  std::map<lang::Int, std::map<ability::instant::CharacterThresholdAbilityTriggerKind, lang::Int>> memberAbilityTriggerThresholdExecuteCounts{};
  std::map<ability::instant::ConditionAbilityTargetKind, lang::Int> squadAbilityTriggerConditionExecuteCount{};
  std::map<lang::Int, std::map<ability::instant::ConditionAbilityTargetKind, lang::Int>> memberAbilityTriggerConditionExecuteCounts{};
  std::map<lang::Int, std::map<lang::Int, lang::Int>> memberAbilityTriggerHighHealExecuteCounts{};
  std::map<lang::Int, MemberAbilityTotalizerContinutionData> memberAbilityTotalizers{};
  std::optional<MemberAbilityTotalizerContinutionData> commonMultiballAbilityTotalizer{};

  BattleContinuationData() = default;
  explicit BattleContinuationData(online::ElapsedMillisecond timeLimit);

  static BattleContinuationData init(online::ElapsedMillisecond timeLimit);
  // A new record at a chosen terrain and zone (developer tools).
  static BattleContinuationData createDummy(lang::Int terrainIndex, lang::Int zoneIndex,
                                            online::ElapsedMillisecond timeLimit);
  // The record of the following terrain: terrain + 1, zone + the terrain's
  // zone count, everything else from the components (the time limit from
  // the time calculator, the score from the score calculator).
  BattleContinuationData next(const ContinuationSquad& squad, const ContinuationZoneManager& zoneManager,
                              const ContinuationComboCalculator& comboCalculator,
                              const ContinuationScoreCalculator& scoreCalculator,
                              const ContinuationElapsedTimeCalculator& elapsedTimeCalculator,
                              const ContinuationSkillChainManager& skillChainManager,
                              const ContinuationContinueCounter& continueCounter,
                              const ContinuationBattleAbilityTrigger& battleAbilityTrigger,
                              const ContinuationObtainableInstantItemManager& obtainableInstantItemManager,
                              const ContinuationCommonMultiballTotalizer& commonMultiballTotalizer) const;

  // Per member, for the battle that starts from the record; a member
  // without an entry gets the default named.
  double getHealthPointRatio(lang::Int memberIndex) const;              // 1
  double getSkillPointRatio(lang::Int memberIndex) const;               // 0
  double getMaxHealthPointStatsModifers(lang::Int memberIndex) const;   // 0
  lang::Int getrevivalCount(lang::Int memberIndex) const;               // 0
  lang::Option<double> getMaxHealthPoint(lang::Int memberIndex) const;  // None
  lang::Option<lang::Int> getCoffinCollisionCount(lang::Int memberIndex) const;
  lang::Option<lang::Int> getCoffinAdditionalCount(lang::Int memberIndex) const;
  lang::Option<lang::Int> getActionSkillExecutionCounts(lang::Int memberIndex) const;
  // A new empty map for a member without an entry (not stored).
  std::map<lang::Int, lang::Int> getAbilityTriggerExecuteCount(lang::Int memberIndex) const;
  std::map<ability::instant::CharacterThresholdAbilityTriggerKind, lang::Int> getAbilityTriggerThresholdExecuteCount(
      lang::Int memberIndex) const;
  std::map<lang::Int, lang::Int> getAbilityTriggerHighHealExecuteCount(lang::Int memberIndex) const;
  std::map<ability::instant::ConditionAbilityTargetKind, lang::Int> getAbilityTriggerConditionExecuteCount(
      lang::Int memberIndex) const;

  // A member template over lang::tieOf: the tuple of forty fields is made
  // only where a file calls it, not in every file that reads the header.
  template <class Use = void>
  auto tie() const { return lang::tieOf<Use>(terrainIndex, zoneIndex, statistics, revivalCounts, coffinAdditionalCounts, coffinCollisionCounts, actionSkillExecutionCounts, healthPointRatios, maxHealthPoints, maxHealthPointStatsModifers, skillPointRatios, maxCombo, battleScore, scoreBonuses, weakPointCount, skillChainContribution, maxSkillChainSize, maxFlightDuration, guardCount, skillInvokeCount, obtainedInstantItems, rawTime, maxRawTime, autoplayTime, feverTime, timeLimit, rawFrame, autoplayFrame, feverFrame, currentContinueCount, battleAbilityTriggerExecuteCounts, battleAbilityTriggerThresholdExecuteCounts, battleAbilityTriggerEnemyConditionExecuteCounts, memberAbilityTriggerExecuteCounts, memberAbilityTriggerThresholdExecuteCounts, squadAbilityTriggerConditionExecuteCount, memberAbilityTriggerConditionExecuteCounts, memberAbilityTriggerHighHealExecuteCounts, memberAbilityTotalizers, commonMultiballAbilityTotalizer); }
  static constexpr std::array<std::string_view, 40> kFieldNames{"terrainIndex", "zoneIndex", "statistics", "revivalCounts", "coffinAdditionalCounts", "coffinCollisionCounts", "actionSkillExecutionCounts", "healthPointRatios", "maxHealthPoints", "maxHealthPointStatsModifers", "skillPointRatios", "maxCombo", "battleScore", "scoreBonuses", "weakPointCount", "skillChainContribution", "maxSkillChainSize", "maxFlightDuration", "guardCount", "skillInvokeCount", "obtainedInstantItems", "rawTime", "maxRawTime", "autoplayTime", "feverTime", "timeLimit", "rawFrame", "autoplayFrame", "feverFrame", "currentContinueCount", "battleAbilityTriggerExecuteCounts", "battleAbilityTriggerThresholdExecuteCounts", "battleAbilityTriggerEnemyConditionExecuteCounts", "memberAbilityTriggerExecuteCounts", "memberAbilityTriggerThresholdExecuteCounts", "squadAbilityTriggerConditionExecuteCount", "memberAbilityTriggerConditionExecuteCounts", "memberAbilityTriggerHighHealExecuteCounts", "memberAbilityTotalizers", "commonMultiballAbilityTotalizer"};
  bool operator==(const BattleContinuationData&) const = default;
  template <class Use = void>
  std::string toString() const { return lang::showFields(kFieldNames, tie<Use>()); }
};

}  // namespace vavuzav::common::data::battle::restore
