// Timed conditions on characters or on the battle, with their durations.
#include <string>

#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionFields.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability::description {
namespace {

using character::condition::ConditionChangeContent;

// Timed conditions have their own rows. The stem "attack" exists under this prefix and under the
// common-content one, and the two are separate texts.
std::string conditionKey(std::string_view rest) {
  return "ability_description_condition_content_" + std::string(rest);
}

// The one place that divides conditions between battle and characters. Both operations below use
// it as their gate, one rejecting what the other accepts. A new battle condition must be added
// here and given a phrase in stringfyConditionBattleContent; otherwise it would pass as a
// character condition.
bool isBattleCondition(const ConditionChangeContent& c) {
  using K = ConditionChangeContent;
  return c.is<K::Piercing>() || c.is<K::Flying>() || c.is<K::PowerFlipDamage>() || c.is<K::Speedup>();
}

}  // namespace

std::string AbilityDescriptionGenerator::stringfyFlipLimitOrFrame(const TriggerLimit& flipLimit,
                                                                  lang::Int frames) const {
  // Frames count only without a flip limit.
  if (flipLimit.isNone()) return stringfySecondDuring(frames);
  // A single use has its own row, which needs no number.
  if (flipLimit.get() == 1) return get("ability_description_flip_limit_once");
  // Takes every limit other than 1, so a limit of 0 would also be written out as a count.
  return fields().number("count", flipLimit.get()).of("ability_description_flip_limit_n_times");
}

std::string AbilityDescriptionGenerator::stringfyFlipLimitOrFrameExtend(const TriggerLimit& flipLimit,
                                                                        lang::Int frames) const {
  if (flipLimit.isNone()) return stringfySecondDuringExtend(frames);
  // With a flip limit there is no time to extend, so the ordinary wording applies.
  return stringfyFlipLimitOrFrame(flipLimit, frames);
}

// Builds the duration and the effect phrase separately and joins them at the end. The parameter k
// is the maxAccumulation of the declaration; it goes both to canAccumulate() and to the maximum
// wording, and effects without a strength ignore it.
std::string AbilityDescriptionGenerator::stringfyConditionCharacterContent(const AbilityTargetKind& target,
                                                                           const ConditionChangeContent& condition,
                                                                           lang::Int frames,
                                                                           const TriggerLimit& flipLimit,
                                                                           lang::Int k, bool later) const {
  using K = ConditionChangeContent;
  // Only these two kinds use the extending duration wording; the others keep the ordinary one.
  const bool extend = condition.is<K::AttackPoint>() || condition.is<K::AdditionalDirectAttack>();
  const std::string duration = extend ? stringfyFlipLimitOrFrameExtend(flipLimit, frames)
                                      : stringfyFlipLimitOrFrame(flipLimit, frames);
  // Needed because the last branch of the chain below takes its alternative untested: without this
  // check, a Piercing condition would get there and be read as an additional direct attack.
  if (isBattleCondition(condition))
    throw error::ClientError(kConditionKindCode, lang::show(condition) + "不是对角色的条件。");
  // The full row names the target and the later one ("_minimal") does not;
  // stacking rows say whether they stack and their maximum.
  auto start = [&](bool minimal) {
    // Takes its own minimal flag instead of reading later, since one effect keeps its full row
    // even when later is set.
    auto f = fields();
    if (!minimal) f.target(target);
    return f;
  };
  // The same flag must go to start() and key(), or a row that names the target would be rendered
  // without one. For "attack" and true the key is
  // "ability_description_condition_content_attack_minimal".
  auto key = [&](std::string_view stem, bool minimal) { return conditionKey(stem) + (minimal ? "_minimal" : ""); };
  auto percent = [&](std::string_view stem, double ratio, bool hasLater = true) {
    // With hasLater false, the full row and its target are used even for a later text, so no
    // missing "_minimal" key is requested.
    const bool minimal = later && hasLater;
    return stringfyMaxAccumulationPercent(start(minimal).trio(ratio).canAccumulate(k).of(key(stem, minimal)), k,
                                          ratio);
  };
  // For integer strengths. The number is turned into text and marked as a strength before it
  // enters the context, and the bare n goes to the maximum.
  auto amount = [&](std::string_view stem, lang::Int n) {
    return stringfyMaxAccumulationCount(
        start(later).text("count", strengthText(lang::intToText(n))).canAccumulate(k).of(key(stem, later)), k, n);
  };
  // For conditions that are either present or not. They carry no strength, so neither stacking nor
  // a maximum is mentioned.
  auto plain = [&](std::string_view stem) {
    return later ? get(key(stem, true)) : start(false).of(key(stem, false));
  };
  std::string phrase;
  // A variable declared in an if condition stays in scope in the else branches after it, so the
  // distinct names x, x1, x2 and so on keep one match from hiding another.
  if (const auto* x = condition.getIf<K::AttackPoint>()) {
    phrase = percent("attack", x->strength);
  } else if (const auto* x1 = condition.getIf<K::SkillDamage>()) {
    phrase = percent("skill_damage", x1->strength);
  } else if (const auto* x2 = condition.getIf<K::ElementResistance>()) {
    phrase = stringfyMaxAccumulationPercent(start(later)
                                                .element(x2->element.value)
                                                .trio(x2->strength)
                                                .canAccumulate(k)
                                                .of(key("element_resistance", later)),
                                            k, x2->strength);
  } else if (const auto* x3 = condition.getIf<K::ElementDamageCut>()) {
    // Uses the count-down wording, and therefore does not go through amount(), which writes a
    // marked plain number.
    phrase = stringfyMaxAccumulationCount(start(later)
                                              .element(x3->element.value)
                                              .text("count", stringfyCountDown(x3->amount))
                                              .canAccumulate(k)
                                              .of(key("element_damage_cut", later)),
                                          k, x3->amount);
  } else if (const auto* x4 = condition.getIf<K::CharacterSlayer>()) {
    phrase = stringfyMaxAccumulationPercent(start(later)
                                                .constraint(x4->target.value, true)
                                                .trio(x4->strength)
                                                .canAccumulate(k)
                                                .of(key("character_slayer", later)),
                                            k, x4->strength);
  } else if (const auto* x5 = condition.getIf<K::Regeneration>()) {
    phrase = amount("regeneration", x5->amount);
  } else if (const auto* x6 = condition.getIf<K::Poison>()) {
    phrase = amount("poison", x6->amount);
  } else if (condition.is<K::Invincible>()) {
    phrase = plain("invincible");
  } else if (condition.is<K::Paralysis>()) {
    phrase = plain("paralysis");
  } else if (condition.is<K::Frozen>()) {
    phrase = plain("member_frozen");
  } else if (const auto* x10 = condition.getIf<K::FeverPoint>()) {
    phrase = percent("fever_point", x10->strength);
  } else if (const auto* x11 = condition.getIf<K::Stunify>()) {
    phrase = percent("stunify", x11->strength);
  } else if (const auto* x12 = condition.getIf<K::PinchSlayer>()) {
    phrase = percent("stun_wince_slayer", x12->strength, false);  // no later row of its own
  } else if (const auto* x13 = condition.getIf<K::DebuffResistance>()) {
    phrase = percent("debuf_resistance", x13->strength);
  } else if (const auto* x17 = condition.getIf<K::DirectDamage>()) {
    phrase = percent("direct_damage", x17->strength);
  } else if (condition.is<K::Silence>()) {
    // One row serves both forms: it names no target and later makes no difference.
    phrase = get(conditionKey("silence"));
  } else {
    // The last alternative, taken without a test; a new character condition needs a branch above
    // it.
    const auto& a = condition.as<K::AdditionalDirectAttack>().content;
    // The phrase comes from the common-content rows and does not pass through canAccumulate(), so
    // k affects this text only through the maximum wording.
    phrase = stringfyMaxAccumulationPercent(stringfyAdditionalDirectAttack(a, target, later), k, a.directAttackDamage);
  }
  // Nothing is placed between the two parts, so any separator has to come from the rows
  // themselves.
  return duration + phrase;
}

// Battle form of the operation above: no target, no later rows, and the ordinary duration wording
// for all four kinds.
std::string AbilityDescriptionGenerator::stringfyConditionBattleContent(const ConditionChangeContent& condition,
                                                                        lang::Int frames,
                                                                        const TriggerLimit& flipLimit,
                                                                        lang::Int k) const {
  using K = ConditionChangeContent;
  const std::string duration = stringfyFlipLimitOrFrame(flipLimit, frames);
  // After this check only the four battle kinds remain, and the code below relies on that.
  if (!isBattleCondition(condition))
    throw error::ClientError(kConditionKindCode, lang::show(condition) + "是对角色的条件。");
  // Piercing and Flying have no strength, so they return before a ratio is read, and k is not
  // used.
  if (condition.is<K::Piercing>()) return duration + get(conditionKey("piercing"));
  if (condition.is<K::Flying>()) return duration + get(conditionKey("flying"));
  // With Piercing and Flying already returned, a condition that is not Speedup must be
  // PowerFlipDamage. Moving this above those returns would read a strength from a type that was
  // not matched.
  const double ratio = condition.is<K::Speedup>() ? condition.as<K::Speedup>().strength
                                                  : condition.as<K::PowerFlipDamage>().strength;
  const std::string stem = condition.is<K::Speedup>() ? "speedup" : "power_flip_damage";
  // For a Speedup of 0.1, the "speedup" row is filled with the trio of 0.1 and the stacking flag
  // from k, the maximum is then worked out from k and 0.1, and the duration goes in front.
  return duration +
         stringfyMaxAccumulationPercent(fields().trio(ratio).canAccumulate(k).of(conditionKey(stem)), k, ratio);
}

}  // namespace vavuzav::common::data::ability::description
