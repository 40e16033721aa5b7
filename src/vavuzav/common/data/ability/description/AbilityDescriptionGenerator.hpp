/*
 * Turns the parts of an ability rule (triggers, preconditions, targets and effects) into UI text
 * fragments. In the effect code, a dispatcher picks the character or battle branch, that branch
 * fills a fresh context from fields() and renders one row by key, and a maximum, limit or duration
 * wording is then put around the finished phrase. The non-static operations are const and return
 * new strings, and the only state is two pointers set at construction, so no call has to come
 * before another. Raw amounts travel beside the phrase, because the maximum wordings need the
 * number itself and not its rendered text.
 */
#pragma once
// The phrases of ability texts. No sentence is written here: every phrase is
// a UI string row read by key, plain or as a template over a small context
// of already finished texts, numbers and flags (the template engine never
// reads a substituted value again). The generator holds the container and,
// for a text that highlights the numbers that differ from another power
// level, that rule's difference; without one every number stays plain.
//
// The operations are grouped by source file: numbers, maxima and the
// predicates of the assembly (AbilityDescriptionGenerator.cpp); targets,
// pullers, character groups and condition targets (...Targets.cpp);
// preconditions and triggers (...Triggers.cpp); lasting, timed-condition
// and one-shot effects (...CommonContents.cpp, ...ConditionContents.cpp,
// ...InstantContents.cpp).
#include <functional>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityTargetKind.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerKind.hpp"
#include "vavuzav/common/data/ability/AdditionalDirectAttackContent.hpp"
#include "vavuzav/common/data/ability/CharacterGroup.hpp"
#include "vavuzav/common/data/ability/OpeningAbilityKind.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityContent.hpp"
#include "vavuzav/common/data/ability/during/DuringAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityContent.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerKind.hpp"
#include "vavuzav/common/data/ability/instant/PartyCharacterVarietyKind.hpp"
#include "vavuzav/common/data/ability/pre/AbilityPreconditionKind.hpp"
#include "vavuzav/common/data/character/condition/ConditionChangeContent.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::ability::description {

// Held here only through a pointer, so the forward declaration is enough.
class AbilityTriggerDifference;
// fields() returns this type by value. An incomplete type may stand in a declaration, but a source
// file that calls fields() must include AbilityDescriptionFields.hpp first.
class AbilityDescriptionFields;

using TriggerLimit = lang::Option<lang::Int>;
using GroupTarget = lang::Option<AbilityTargetKind>;

// Copying a generator copies two raw pointers, so the copies read the same container and the same
// difference and are bound by the same lifetime rule. Many effect operations take a flag named
// later, which selects a row without the target. Such a text reads properly only after another one
// that has already named the target.
class AbilityDescriptionGenerator {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.ability.description.AbilityDescriptionGenerator";
  static constexpr lang::Int kConditionBothCode = 10011;
  // Raised in both directions: by the character operation for a battle condition and by the battle
  // operation for a character condition. The code is the same, so only the message tells the two
  // cases apart.
  static constexpr lang::Int kConditionKindCode = 10010;

  // Both must outlive the generator; difference may be null.
  AbilityDescriptionGenerator(const master::runtime::ILogicAssetContainer& container,
                              const AbilityTriggerDifference* difference);

  // The reference is only as long-lived as the container passed to the constructor; the generator
  // does not extend its life.
  const master::runtime::ILogicAssetContainer& container() const { return *container_; }
  std::string get(std::string_view key) const;
  bool get_simpleAbilityDescriptionEnabled() const;
  std::string stringfyUnisonable(bool unisonable) const;

  // --- Numbers.
  std::string stringfyPercent(double ratio) const;
  std::string stringfyPercentNormal(double ratio) const;
  std::string stringfyPercentUpDown(double ratio) const;
  std::string stringfyStrengthPercent(double ratio) const;
  std::string stringfyStrengthPercentUpDown(double ratio) const;
  std::string stringfyStrengthPercentForTrigger(double ratio, bool isPrecondition) const;
  std::string stringfyStrengthPercentUpDownForTrigger(double ratio, bool isPrecondition) const;
  std::string stringfyStrengthTimes(double ratio) const;
  std::string stringfySecond(lang::Int frames) const;
  // Opening text of a timed condition that has no flip limit. The condition phrase is appended to
  // it directly, so the row behind it has to read as a lead-in.
  std::string stringfySecondDuring(lang::Int frames) const;
  // Used in place of stringfySecondDuring for the attack-point and additional-direct-attack
  // conditions, and only when they have no flip limit.
  std::string stringfySecondDuringExtend(lang::Int frames) const;
  std::string stringfyParameterReference(lang::Int reference) const;
  std::string stringfyCountUp(lang::Int count) const;
  // Wording for amounts that lower something, such as ElementDamageCut and
  // PowerFlipComboCountDown. The result enters the context as finished text under "count", not as
  // a number.
  std::string stringfyCountDown(lang::Int count) const;
  std::string stringfyCount(lang::Int count, bool isPrecondition) const;
  // The text of an integer threshold, marked as a threshold.
  std::string thresholdCountText(lang::Int count, bool isPrecondition) const;
  // The decimal text of a strength, marked as a strength.
  std::string strengthText(const std::string& text) const;

  // --- Maxima of repeated and stacking effects, the trigger-limit wordings.
  std::string stringfyMaxStrengthPercent(const std::string& phrase, const TriggerLimit& limit, bool continuation,
                                         double ratio) const;
  // Integer form of the operation above. The strength is passed again although the phrase already
  // shows it: an ElementDamageCut of 3 is rendered through stringfyCountDown(3), and the plain 3
  // is still needed here for the maximum.
  std::string stringfyMaxStrengthCount(const std::string& phrase, const TriggerLimit& limit, bool continuation,
                                       lang::Int strength) const;
  // Takes a function from an integer to text instead of a fixed strength, so it is tied to neither
  // percent nor count wording.
  std::string stringfyMaxStrength(const std::string& phrase, const TriggerLimit& limit, bool continuation,
                                  const std::function<std::string(lang::Int)>& formatter) const;
  // Used for timed conditions, where the maximum comes from how far the effect stacks and not from
  // a trigger limit. Callers give the same maxAccumulation to canAccumulate() on the context, so
  // that the stacking wording and the maximum describe one value.
  std::string stringfyMaxAccumulationPercent(const std::string& phrase, lang::Int maxAccumulation, double ratio) const;
  // Integer form for effects that are not ratios: regeneration, poison and element damage cut
  // among the timed conditions.
  std::string stringfyMaxAccumulationCount(const std::string& phrase, lang::Int maxAccumulation,
                                           lang::Int strength) const;
  // For effects without a strength, where no maximum can be worked out. Scapegoat and
  // ConditionPrevent put this text in front of their phrase, while effects with a strength go
  // through the stringfyMaxStrength operations instead.
  std::string stringfyPrefixTriggerLimit(const TriggerLimit& limit, bool continuation) const;
  std::string stringfyConjuctionTriggerLimit(const TriggerLimit& limit) const;

  // --- Elements and members.
  std::string stringfyElementTarget(lang::Int elementTarget) const;
  std::string stringfyElementShort(lang::Int element) const;
  std::string stringfyElementFull(lang::Int element) const;
  std::string getWithIndex(std::string_view key, lang::Int index) const;

  // --- What the assembly asks before phrasing a rule.
  static bool isInitialTrigger(const instant::InstantAbilityTriggerKind& trigger);
  // Static, as are the other questions in this group: the answer rests on the argument alone and
  // can be had without a generator, a container or a difference.
  static bool isContinuationInstantContent(const instant::InstantAbilityContent& content);
  static bool isContinuationInstantCharacterContent(const instant::InstantAbilityInstantCharacterContent& content);
  static bool isContinuationInstantBattleContent(const instant::InstantAbilityInstantBattleContent& content);
  static TriggerLimit getContentTriggerLimit(const instant::InstantAbilityTriggerKind& trigger);
  static TriggerLimit getContentDuringTriggerLimit(const during::DuringAbilityTriggerKind& trigger);
  // Being static, it has no container to read a row from, so the string it returns has not been
  // looked up by this generator.
  static std::string getCharacterCountUpUiString(lang::Int counterKind);
  static std::string getCharacterCountUpMinimalUiString(lang::Int counterKind);

  // --- Targets, pullers, character groups, condition targets.
  std::string stringfyTriggerPuller(const AbilityTriggerPullerKind& puller, bool continuous) const;
  std::string stringfyAbilityTarget(const AbilityTargetKind& target) const;
  static bool isTriggerPullerOmittable(const AbilityTriggerPullerKind& puller, const GroupTarget& groupTarget,
                                       bool noTargetAnswer);
  std::string stringfyCharacterGroups(const std::vector<CharacterGroup>& groups, bool enemy) const;
  std::string stringfyVarietyKind(const instant::PartyCharacterVarietyKind& kind) const;
  // ClientError 10011 for a Both sign where no such phrase exists.
  std::string stringfyCondtionTarget(const character::condition::ConditionTargetKind& target, bool enemy) const;
  std::string stringfyCondtionTargetDuring(const character::condition::ConditionTargetKind& target, bool enemy) const;
  // Takes the bare share value of a ConditionShare effect. The result fills the "condition" field
  // of that effect's row.
  std::string stringfyConditionShareTarget(lang::Int share) const;
  std::string getPartyConditionTarget(std::string_view key, const character::condition::ConditionTargetKind& target) const;
  std::string getWithConstraint(std::string_view key, const std::vector<CharacterGroup>& groups, bool enemy) const;

  // --- Preconditions and triggers.
  std::string stringfyPrecondition(const pre::AbilityPreconditionKind& precondition, const GroupTarget& groupTarget) const;
  std::string stringfyPreconditionAndDuringTrigger(const pre::AbilityPreconditionKind& precondition,
                                                   const during::DuringAbilityTriggerKind& trigger,
                                                   const GroupTarget& groupTarget) const;
  std::string stringfyInstantTrigger(const instant::InstantAbilityTriggerKind& trigger,
                                     const GroupTarget& groupTarget) const;
  std::string stringfyInstantTriggerInitial(lang::Int startKind, const instant::InitialAbilityTriggerKind& kind,
                                            bool isPrecondition, const GroupTarget& groupTarget) const;
  std::string stringfyAlways(lang::Int startKind) const;
  std::string stringfyInstantTriggerBattle(const instant::InstantBattleAbilityTriggerKind& kind,
                                           const TriggerLimit& limit, const GroupTarget& groupTarget) const;
  std::string stringfyInstantTriggerCount(lang::Int countKind, lang::Int threshold, const TriggerLimit& limit,
                                          bool isPrecondition, bool onlyReal, lang::Int variant) const;
  std::string stringfyDuringTrigger(const during::DuringAbilityTriggerKind& trigger, bool isPrecondition,
                                    const GroupTarget& groupTarget) const;
  std::string stringfyDuringCharacterTrigger(const AbilityTriggerPullerKind& puller,
                                             const during::DuringCharacterAbilityTriggerKind& kind, bool isPrecondition,
                                             const GroupTarget& groupTarget) const;
  std::string stringfyDuringBattleTrigger(const during::DuringBattleAbilityTriggerKind& kind, bool isPrecondition,
                                          const GroupTarget& groupTarget) const;
  std::string stringfyDuringTriggerCondition(const lang::Option<AbilityTriggerPullerKind>& puller,
                                             const character::condition::ConditionTargetKind& target, lang::Int count,
                                             const GroupTarget& groupTarget) const;
  std::string stringfyOpening(bool unisonable, const OpeningAbilityKind& opening) const;

  // --- Effects.
  std::string stringfyCommonContent(const during::CommonAbilityContent& content, const TriggerLimit& limit,
                                    bool later = false) const;
  // With later set, the target is left out of the text. One effect overrides this: preventing a
  // condition that the party holds as a whole never names a target.
  std::string stringfyCommonCharacterContent(const AbilityTargetKind& target,
                                             const during::CommonAbilityCharacterContent& content,
                                             const TriggerLimit& limit, bool later) const;
  // Has neither a target nor a later flag, because a battle effect belongs to no character and so
  // has a single form of its row.
  std::string stringfyCommonBattleContent(const during::CommonAbilityBattleContent& content,
                                          const TriggerLimit& limit) const;
  // Takes no limit and adds no maximum. The lasting-effect caller returns the phrase as it is,
  // while the timed-condition caller wraps it in stringfyMaxAccumulationPercent itself.
  std::string stringfyAdditionalDirectAttack(const AdditionalDirectAttackContent& content,
                                             const AbilityTargetKind& target, bool later) const;
  // ClientError 10010 for a condition of the other kind.
  std::string stringfyConditionCharacterContent(const AbilityTargetKind& target,
                                                const character::condition::ConditionChangeContent& condition,
                                                lang::Int frames, const TriggerLimit& flipLimit,
                                                lang::Int maxAccumulation, bool later) const;
  // Throws ClientError 10010 for a condition that belongs to a character. It takes no later flag,
  // since no target is named.
  std::string stringfyConditionBattleContent(const character::condition::ConditionChangeContent& condition,
                                             lang::Int frames, const TriggerLimit& flipLimit,
                                             lang::Int maxAccumulation) const;
  // A flip limit takes precedence, and frames is then ignored. For example, none with 600 frames
  // gives the text of stringfySecondDuring(600), a limit of 1 gives the "once" row, and a limit of
  // 3 gives the "n times" row with count 3.
  std::string stringfyFlipLimitOrFrame(const TriggerLimit& flipLimit, lang::Int frames) const;
  // Differs from stringfyFlipLimitOrFrame only when there is no flip limit; with one, both return
  // the same text.
  std::string stringfyFlipLimitOrFrameExtend(const TriggerLimit& flipLimit, lang::Int frames) const;
  std::string stringfyInstantContent(const instant::InstantAbilityContent& content, bool initial,
                                     const TriggerLimit& limit, bool later) const;
  std::string stringfyInstantCharacterContent(const AbilityTargetKind& target,
                                              const instant::InstantAbilityInstantCharacterContent& content,
                                              bool initial, const TriggerLimit& limit, bool later) const;
  std::string stringfyInstantBattleContent(const instant::InstantAbilityInstantBattleContent& content, bool initial,
                                           const TriggerLimit& limit) const;
  std::string stringfyBattleCountUp(lang::Int counterKind, lang::Int count) const;
  std::string stringfyDurationTimeCharacterContent(const AbilityTargetKind& target,
                                                   const instant::InstantAbilityDurationTimeCharacterContent& content,
                                                   lang::Int frames, const TriggerLimit& flipLimit, bool later) const;
  std::string stringfyInitialWithoutContinuation() const;

  // A context over this generator's atoms (AbilityDescriptionFields).
  AbilityDescriptionFields fields() const;

 private:
  std::string conditionTarget(const character::condition::ConditionTargetKind& target, bool enemy,
                              bool during) const;

  // Not owned. It is set from a reference, so code here may use it without a null test.
  const master::runtime::ILogicAssetContainer* container_;
  // Not owned, and null when the text highlights nothing. Code that reads it has to test for null
  // first.
  const AbilityTriggerDifference* difference_;
};

}  // namespace vavuzav::common::data::ability::description
