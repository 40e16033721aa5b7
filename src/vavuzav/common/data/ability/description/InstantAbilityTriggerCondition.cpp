/*
 * Builds the grouping key of a one-shot rule by finding the name of the master constructor that
 * fits its runtime trigger and filling in that constructor's record. initialKey and battleKey
 * choose the name, and make looks it up and writes the threshold, flag and groups wherever the
 * record has such fields. Conditions take an extra step: a function returns their name as text,
 * and conditionKey turns an empty text into the Initial key. A position or count kind outside its
 * table gives None instead, which is a different key from Initial. The puller is read from the
 * runtime trigger, since make writes only the owner.
 */
#include "vavuzav/common/data/ability/description/InstantAbilityTriggerCondition.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lang/EnumParameters.hpp"
#include "vavuzav/common/data/ability/AbilityPowerPair.hpp"
#include "vavuzav/common/data/ability/AbilityTriggerPullerMasterValue.hpp"
#include "vavuzav/common/data/ability/CharacterGroupId.hpp"
#include "vavuzav/common/data/ability/CharacterGroupIdTools.hpp"
#include "vavuzav/common/data/ability/description/DeepEquality.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityTriggerMasterValue.hpp"

namespace vavuzav::common::data::ability::description {
namespace {

using character::condition::ConditionSign;
using character::condition::ConditionTargetKind;
using instant::InitialAbilityTriggerKind;
using instant::InstantAbilityTriggerKind;
using instant::InstantAbilityTriggerMasterValue;
using instant::InstantBattleAbilityTriggerKind;
using Key = InstantAbilityTriggerCondition::MasterKey;

// What the conversion knows of a master value besides its name; each field is
// written where the name's record has it. Every number stands for the
// runtime number at every power level, the limit is always None and the
// puller is the owner (the real one is held apart in the key).
struct Fill {
  // The default is written too: a record with a threshold field whose caller gave no number holds
  // 0 at both powers.
  double threshold = 0;
  // Unset, rather than false, for names whose trigger carries no such flag.
  std::optional<bool> onlyReal;
  std::vector<CharacterGroupId> groups;
};

// The result is a Some in each case; the None keys come from the callers, which return before they
// get here.
Key make(std::string_view name, const Fill& fill) {
  // A name the enumeration lacks is past its end: makeBlankWith refuses it.
  // A name's one parameter is its record: the fill is compiled once per
  // record type, not once per name.
  const auto& names = InstantAbilityTriggerMasterValue::kConstructors;
  std::size_t index = 0;
  while (index < names.size() && names[index] != name) ++index;
  auto value = lang::makeBlankWith<InstantAbilityTriggerMasterValue>(index, [&](auto&... parameter) {
    // A constructor without parameters has no record, so the whole fill is ignored for it.
    if constexpr (sizeof...(parameter) == 1) {
      // Over a pack of exactly one, the comma fold is that parameter itself, so r refers to the
      // record inside the new value and the writes below land there.
      auto& r = (parameter, ...);
      // Fields are found by name at compile time, and one that the record lacks is skipped without
      // an error. A renamed record field would therefore keep its blank value and drop out of the
      // key.
      if constexpr (requires { r.threshold; }) r.threshold = AbilityPowerPair{fill.threshold, fill.threshold};
      if constexpr (requires { r.trigger_puller; }) r.trigger_puller = AbilityTriggerPullerMasterValue::Myself{};
      if constexpr (requires { r.trigger_limit; }) r.trigger_limit = lang::None;
      if constexpr (requires { r.only_real; }) r.only_real = fill.onlyReal;
      if constexpr (requires { r.character_groups; }) r.character_groups = fill.groups;
    }
  });
  return lang::Some(std::make_shared<const InstantAbilityTriggerMasterValue>(std::move(value)));
}

Key named(std::string_view name) { return make(name, {}); }
Key withThreshold(std::string_view name, double n) { return make(name, {.threshold = n}); }
std::vector<CharacterGroupId> idsOf(const OrCharacterGroup& groups) {
  std::vector<CharacterGroupId> ids;
  // The order of the groups is kept, and deep equality compares lists position by position, so the
  // same groups in another order make a different key.
  for (const auto& g : groups.value) ids.push_back(CharacterGroupIdTools::fromGroup(g));
  return ids;
}
Key withGroups(std::string_view name, const OrCharacterGroup& groups) { return make(name, {.groups = idsOf(groups)}); }
// Unlike withThreshold, this sets the only-real flag even when it is false, so counted events that
// differ only in the flag do not match.
Key counted(std::string_view name, lang::Int n, bool onlyReal) {
  return make(name, {.threshold = static_cast<double>(n), .onlyReal = onlyReal});
}

// A kind without a sign reads as Good, so bySign would give it its first cell.
ConditionSign instantTriggerSignOf(const ConditionTargetKind& target) {
  return target.visit([](const auto& p) -> ConditionSign {
    if constexpr (requires { p.sign; }) return p.sign; else return ConditionSign::Good;
  });
}

// A signed name: Good, Bad and Both cells; "" stands for Initial.
std::string bySign(ConditionSign sign, std::string_view good, std::string_view bad, std::string_view both = "") {
  // Returns a string of its own, which the enemy resistance names need: their arguments are views
  // of temporaries that end with the call. With the sign Both and no fourth argument the result is
  // empty, as for AttackPoint.
  return std::string(sign == ConditionSign::Good ? good : sign == ConditionSign::Bad ? bad : both);
}

std::string memberConditionName(const ConditionTargetKind& t) {
  using C = ConditionTargetKind;
  const ConditionSign s = instantTriggerSignOf(t);
  if (t.is<C::All>()) return bySign(s, "ConditionBuff", "ConditionDebuff", "ConditionAll");
  if (t.is<C::AttackPoint>()) return bySign(s, "ConditionAttackPointUp", "ConditionAttackPointDown");
  if (t.is<C::SkillDamage>()) return bySign(s, "ConditionSkillDamageUp", "ConditionSkillDamageDown");
  // Returns for each element value: 0 is named by sign, and another value gives the empty name and
  // so the Initial key.
  if (const auto* r = t.getIf<C::ElementResistance>())
    return r->element.value == 0 ? bySign(s, "ConditionResistanceUp", "ConditionResistanceDown") : "";
  // Only Both has a name; Good and Bad give the empty text.
  if (t.is<C::ElementDamageCut>()) return bySign(s, "", "", "ConditionDamageCut");
  if (t.is<C::CharacterSlayer>()) return bySign(s, "ConditionCharacterSlayerUp", "ConditionCharacterSlayerDown");
  if (t.is<C::FeverPoint>()) return bySign(s, "ConditionFeverPointUp", "ConditionFeverPointDown");
  if (t.is<C::Stunify>()) return bySign(s, "ConditionStunifyUp", "ConditionStunifyDown");
  if (t.is<C::PinchSlayer>()) return bySign(s, "ConditionStanWinceSlayerUp", "ConditionStanWinceSlayerDown");
  // The kinds from here on have a single name, whatever sign was computed above.
  if (t.is<C::Regeneration>()) return "ConditionRegeneration";
  if (t.is<C::Poison>()) return "ConditionPoison";
  if (t.is<C::Invincible>()) return "ConditionInvincible";
  if (t.is<C::Paralysis>()) return "ConditionParalysis";
  if (t.is<C::Frozen>()) return "ConditionFrozen";
  if (t.is<C::DebuffResistance>()) return "ConditionDebuffResistanceUp";
  return "";
}

// For conditions without a puller. These kinds are absent from the member table, so which of the
// two tables is asked decides whether they get a name.
std::string battleConditionName(const ConditionTargetKind& t) {
  using C = ConditionTargetKind;
  if (t.is<C::Piercing>()) return "ConditionPiercing";
  if (t.is<C::Flying>()) return "ConditionFlying";
  if (t.is<C::PowerFlipDamage>())
    return bySign(instantTriggerSignOf(t), "ConditionPowerFlipDamageUp", "ConditionPowerFlipDamageDown");
  return "";
}

// The names of the enemy table after "EnemyCondition" ("" for Initial).
std::string enemyConditionSuffix(const ConditionTargetKind& t) {
  using C = ConditionTargetKind;
  static constexpr std::array<std::string_view, 6> kColours{"Red", "Blue", "Yellow", "Green", "White", "Black"};
  const ConditionSign s = instantTriggerSignOf(t);
  if (t.is<C::All>()) return bySign(s, "Buff", "Debuff", "All");
  if (t.is<C::AttackPoint>()) return bySign(s, "AttackPointUp", "AttackPointDown");
  if (t.is<C::AllElementResistance>()) return bySign(s, "ResistanceAllUp", "ResistanceAllDown");
  if (const auto* r = t.getIf<C::ElementResistance>()) {
    const lang::Int e = r->element.value;
    // The reverse of the member table: here 1 to 6 are named and 0 is not. The check also guards
    // the array index below.
    if (e < 1 || e > 6) return "";
    // Element values start at 1 and the array at 0. Value 2 with the sign Good takes entry 1,
    // Blue, and gives ResistanceBlueUp, which the caller completes to
    // EnemyConditionResistanceBlueUp.
    const std::string colour(kColours[static_cast<std::size_t>(e - 1)]);
    return bySign(s, "Resistance" + colour + "Up", "Resistance" + colour + "Down");
  }
  if (t.is<C::ElementDamageCut>()) return bySign(s, "", "", "DamageCut");
  if (t.is<C::CharacterSlayer>()) return bySign(s, "CharacterSlayerUp", "CharacterSlayerDown");
  if (t.is<C::PinchSlayer>()) return bySign(s, "DebuffResistanceUp", "");
  if (t.is<C::Regeneration>()) return "Regeneration";
  if (t.is<C::Poison>()) return "Poison";
  if (t.is<C::Invincible>()) return "Invincible";
  if (t.is<C::Paralysis>()) return "Paralysis";
  if (t.is<C::Frozen>()) return "Frozen";
  return "";
}

// A condition name with the threshold record, or Initial without a record.
Key conditionKey(const std::string& name, lang::Int threshold) {
  // The threshold is dropped along with the name: unnamed conditions with thresholds 3 and 5 get
  // the same trigger key, equal to that of an Always trigger. Their pullers can still keep them
  // apart.
  if (name.empty()) return named("Initial");
  return withThreshold(name, static_cast<double>(threshold));
}

Key initialKey(const InitialAbilityTriggerKind& k) {
  using K = InitialAbilityTriggerKind;
  if (k.is<K::Always>()) return named("Initial");
  // The one party make-up trigger here that passes both a threshold and groups.
  if (const auto* m = k.getIf<K::Member>())
    return make("Member", {.threshold = static_cast<double>(m->threshold), .groups = idsOf(m->groups)});
  if (const auto* s = k.getIf<K::MySelf>()) return withGroups("MySelf", s->groups);
  if (const auto* u = k.getIf<K::UnisonMyself>()) return withGroups("UnisonMyself", u->groups);
  if (const auto* at = k.getIf<K::CharacterAt>()) {
    static constexpr std::array<std::string_view, 3> kNames{"LeaderCharacter", "SecondCharacter", "ThirdCharacter"};
    // Positions count from 0, so 1 is SecondCharacter. One outside the table has no master value,
    // and its key equals only another None.
    if (at->position < 0 || at->position > 2) return lang::None;
    return withGroups(kNames[static_cast<std::size_t>(at->position)], at->groups);
  }
  if (const auto* v = k.getIf<K::Variety>()) {
    static constexpr std::array<std::string_view, 3> kNames{"ElementVariety", "RaceVariety", "SpecialityVariety"};
    // varietyKind serves directly as the index, so its values must run from 0 to 2 in the order of
    // these names.
    return withThreshold(kNames[static_cast<std::size_t>(v->varietyKind)], static_cast<double>(v->threshold));
  }
  // Reached by whatever kind was not tested above, so a kind added to the enumeration needs its
  // own branch or it is keyed as Leader.
  return named("Leader");
}

Key battleKey(const InstantBattleAbilityTriggerKind& k) {
  using K = InstantBattleAbilityTriggerKind;
  if (const auto* c = k.getIf<K::Count>()) {
    // The count kind alone names it; the variant is not read.
    static constexpr std::array<std::string_view, 14> kNames{
        "PowerFlip",    "Dash",         "BallFlip",     "Fever",     "MultiballAppear",
        "EnemyKill",    "PowerFlipLv1", "PowerFlipLv2", "PowerFlipLv3", "FeverPointAddedByAbility",
        "EnemyKill1",   "Dash1",        "PowerFlip1",   "BallFlip1"};
    // The bounds follow the fourteen names above and must change with them. Within them, kind 1
    // with threshold 5 gives Dash with 5 at both powers and the trigger's only-real flag.
    if (c->countKind < 0 || c->countKind > 13) return lang::None;
    return counted(kNames[static_cast<std::size_t>(c->countKind)], c->threshold, c->onlyReal);
  }
  if (const auto* cc = k.getIf<K::CharacterCount>()) {
    static constexpr std::array<std::string_view, 7> kNames{
        "Revival", "HealCount", "DamageCount", "MemberDirectAttack", "SkillInvoke", "SkillMax", "SkillHit"};
    // Seven names, so 0 to 6; a new name needs a new upper bound here as well.
    if (cc->characterCountKind < 0 || cc->characterCountKind > 6) return lang::None;
    return counted(kNames[static_cast<std::size_t>(cc->characterCountKind)], cc->threshold, cc->onlyReal);
  }
  if (const auto* oe = k.getIf<K::OneOfEnemyCharacterCount>()) {
    // Kind 6 is SkillHit in the table above, the only character count that has a one-of-enemy
    // name. The others have no master value.
    if (oe->characterCountKind != 6) return lang::None;
    return withThreshold("OneOfEnemySkillHit", static_cast<double>(oe->threshold));
  }
  if (const auto* cb = k.getIf<K::Combo>())
    return withThreshold(cb->display ? "ComboDisplay" : "Combo", static_cast<double>(cb->threshold));
  // The ratio goes in as it is, so 0.3 stays 0.3 and is not turned into a percentage.
  if (const auto* hp = k.getIf<K::HpLow>()) return withThreshold("HpLow", hp->ratio);
  if (const auto* hh = k.getIf<K::HealHigh>()) return withThreshold("HealHigh", static_cast<double>(hh->threshold));
  // The threshold stays in frames: 90 is stored as 90, not as 1.5 seconds.
  if (const auto* et = k.getIf<K::ElapsedTime>()) return withThreshold("ElapsedTime", static_cast<double>(et->frames));
  // The puller's presence chooses the table. Piercing without a puller is ConditionPiercing, while
  // with one it has no name and becomes Initial.
  if (const auto* cd = k.getIf<K::Condition>())
    return conditionKey(cd->puller.isSome() ? memberConditionName(cd->target) : battleConditionName(cd->target),
                        cd->threshold);
  if (const auto* ec = k.getIf<K::EnemyCondition>()) {
    const std::string suffix = enemyConditionSuffix(ec->target);
    // The suffix is tested before the prefix is added, because the joined text would never be
    // empty and conditionKey could not see that the name is missing.
    return conditionKey(suffix.empty() ? "" : "EnemyCondition" + suffix, ec->threshold);
  }
  // The last kind is taken without a test, so a new battle kind must be handled above this line.
  const auto& oc = k.as<K::OneOfEnemyCondition>();
  const std::string suffix = enemyConditionSuffix(oc.target);
  return conditionKey(suffix.empty() ? "" : "OneOfEnemyCondition" + suffix, oc.threshold);
}

}  // namespace

InstantAbilityTriggerCondition::InstantAbilityTriggerCondition(bool unisonable_,
                                                               pre::AbilityPreconditionKind precondition_,
                                                               const instant::InstantAbilityTriggerKind& trigger)
    : unisonable(unisonable_),
      triggerKind(convertMasterValue(trigger)),
      precondition(std::move(precondition_)),
      pullerKind(getPullerKind(trigger)) {}

InstantAbilityTriggerCondition::MasterKey InstantAbilityTriggerCondition::convertMasterValue(
    const instant::InstantAbilityTriggerKind& trigger) {
  // The start kind beside the inner trigger is not passed on, so rules that differ only in it
  // share a key.
  if (const auto* i = trigger.getIf<InstantAbilityTriggerKind::Initial>()) return initialKey(i->trigger);
  return battleKey(trigger.as<InstantAbilityTriggerKind::Battle>().trigger);
}

lang::Option<AbilityTriggerPullerKind> InstantAbilityTriggerCondition::getPullerKind(
    const instant::InstantAbilityTriggerKind& trigger) {
  using K = InstantBattleAbilityTriggerKind;
  const auto* b = trigger.getIf<InstantAbilityTriggerKind::Battle>();
  // Party make-up triggers have no puller to hold apart.
  if (b == nullptr) return lang::None;
  if (const auto* c = b->trigger.getIf<K::CharacterCount>()) return lang::Some(c->puller);
  if (const auto* o = b->trigger.getIf<K::OneOfEnemyCharacterCount>()) return lang::Some(o->puller);
  if (const auto* h = b->trigger.getIf<K::HpLow>()) return lang::Some(h->puller);
  if (const auto* hh = b->trigger.getIf<K::HealHigh>()) return lang::Some(hh->puller);
  // This puller is already an option, so it is returned unwrapped: None for a party condition,
  // Some for a member's.
  if (const auto* cd = b->trigger.getIf<K::Condition>()) return cd->puller;
  // Plain counts, combos, elapsed time and both enemy condition kinds end here.
  return lang::None;
}

bool InstantAbilityTriggerCondition::match(const InstantAbilityTriggerCondition& other) const {
  // Deep equality opens the option and then the shared pointer, so equal master values match even
  // when two keys hold separate objects.
  return unisonable == other.unisonable && DeepEquality::equals(triggerKind, other.triggerKind) &&
         DeepEquality::equals(precondition, other.precondition) && equalPullerKind(other.pullerKind);
}

bool InstantAbilityTriggerCondition::equalPullerKind(const lang::Option<AbilityTriggerPullerKind>& other) const {
  return DeepEquality::equals(pullerKind, other);
}

}  // namespace vavuzav::common::data::ability::description
