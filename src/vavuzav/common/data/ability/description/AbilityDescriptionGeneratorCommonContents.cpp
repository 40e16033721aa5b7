// The effects of lasting rules (also the lasting branch of one-shot rules)
// and the extra direct attacks.
#include <string>

#include "vavuzav/common/data/ability/description/AbilityDescriptionFields.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKindTools.hpp"

namespace vavuzav::common::data::ability::description {
namespace {

using during::CommonAbilityBattleContent;
using during::CommonAbilityCharacterContent;

// The stem is part of the lookup key, so its spelling is data. Changing "skill_gauge_chaging" or
// "debuf_resistance" here alone would ask for a different row.
std::string commonKey(std::string_view rest) { return "ability_description_common_content_" + std::string(rest); }

}  // namespace

// Splits on who the effect belongs to. The later flag goes only to the character branch, because
// battle rows name no target that could be dropped.
std::string AbilityDescriptionGenerator::stringfyCommonContent(const during::CommonAbilityContent& content,
                                                               const TriggerLimit& limit, bool later) const {
  if (const auto* b = content.getIf<during::CommonAbilityContent::Battle>())
    return stringfyCommonBattleContent(b->content, limit);
  // Character is what remains once Battle is ruled out. A further alternative would need its own
  // test above this line.
  const auto& c = content.as<during::CommonAbilityContent::Character>();
  return stringfyCommonCharacterContent(c.target, c.content, limit, later);
}

// Tests the alternatives one after another and returns at the first match. The results take three
// forms: a ratio with its maximum, an integer with its maximum, or, for effects without a
// strength, the limit wording in front of the phrase. The additional direct attack is the
// exception and shows no limit. The flag passed as true throughout marks the effect as a
// continuing one for the limit wording.
std::string AbilityDescriptionGenerator::stringfyCommonCharacterContent(const AbilityTargetKind& target,
                                                                        const CommonAbilityCharacterContent& content,
                                                                        const TriggerLimit& limit, bool later) const {
  using K = CommonAbilityCharacterContent;
  // The full row names the target; the later row ("_minimal") does not.
  auto phrase = [&](std::string_view stem) {
    // The context is returned unrendered together with its key, so a branch can still add an
    // element, a constraint or a condition before of() reads the row. With later set, the stem
    // "attack" gives the key "ability_description_common_content_attack_minimal" and a context
    // without a target.
    auto f = fields();
    if (!later) f.target(target);
    return std::pair<AbilityDescriptionFields, std::string>(
        f, commonKey(stem) + (later ? "_minimal" : ""));
  };
  // A ratio effect: its percent trio, then its maximum under a limit.
  auto percent = [&](std::string_view stem, double ratio) {
    auto [f, key] = phrase(stem);
    // The ratio is used twice: trio() puts it into the phrase, and the maximum is worked out from
    // the raw value, which could not be recovered from the text.
    return stringfyMaxStrengthPercent(f.trio(ratio).of(key), limit, true, ratio);
  };
  if (const auto* x = content.getIf<K::AttackPoint>()) return percent("attack", x->strength);
  if (const auto* x = content.getIf<K::DirectDamage>()) return percent("direct_damage", x->strength);
  if (const auto* x = content.getIf<K::SkillDamage>()) return percent("skill_damage", x->strength);
  if (const auto* x = content.getIf<K::SkillGaugeCharging>()) return percent("skill_gauge_chaging", x->strength);
  if (const auto* x = content.getIf<K::ElementResistance>()) {
    auto [f, key] = phrase("element_resistance");
    return stringfyMaxStrengthPercent(f.element(x->element.value).trio(x->strength).of(key), limit, true,
                                      x->strength);
  }
  // The amount is an integer, so it takes the count path. For an amount of 2, "count" holds the
  // text of stringfyCountDown(2), and the maximum is based on the plain 2.
  if (const auto* x = content.getIf<K::ElementDamageCut>()) {
    auto [f, key] = phrase("element_damage_cut");
    return stringfyMaxStrengthCount(
        f.element(x->element.value).text("count", stringfyCountDown(x->amount)).of(key), limit, true, x->amount);
  }
  if (const auto* x = content.getIf<K::FeverPoint>()) return percent("fever_point", x->strength);
  if (const auto* x = content.getIf<K::Stunify>()) return percent("stunify", x->strength);
  if (const auto* x = content.getIf<K::CharacterSlayer>()) {
    auto [f, key] = phrase("character_slayer");
    return stringfyMaxStrengthPercent(f.constraint(x->groups.value, true).trio(x->strength).of(key), limit, true,
                                      x->strength);
  }
  // The row stem differs from the type name; the timed form of this effect uses the same stem.
  if (const auto* x = content.getIf<K::PinchSlayer>()) return percent("stun_wince_slayer", x->strength);
  if (const auto* x = content.getIf<K::DebuffResistance>()) return percent("debuf_resistance", x->strength);
  if (const auto* x = content.getIf<K::EaseOfHeal>()) return percent("ease_of_heal", x->strength);
  if (content.is<K::Scapegoat>()) {
    // The later row has nothing to fill in, so it is read plainly, without a context.
    const std::string text = later ? get(commonKey("scapegoat_minimal"))
                                   : fields().target(target).of(commonKey("scapegoat"));
    // There is no strength to multiply, so the limit can only be told as a prefix.
    return stringfyPrefixTriggerLimit(limit, true) + text;
  }
  if (const auto* x = content.getIf<K::AdditionalDirectAttack>())
    return stringfyAdditionalDirectAttack(x->content, target, later);
  if (const auto* x = content.getIf<K::PoisonStrength>()) return percent("poison_strength", x->strength);
  if (const auto* x = content.getIf<K::ConditionPrevent>()) {
    // A condition the party holds as a whole is prevented without a target.
    const bool minimal = later || character::condition::ConditionTargetKindTools::isPartyTarget(x->condition);
    // Does not go through phrase(), because whether the target is dropped depends on the condition
    // too. For a party-wide condition with later false, phrase() would still name the target and
    // choose the full row.
    auto f = fields();
    if (!minimal) f.target(target);
    // The condition is phrased with the enemy flag off here, while the slayer and resistance
    // effects below turn it on. A condition with a Both sign ends in ClientError 10011 where no
    // phrase for it exists.
    const std::string text = f.text("condition", stringfyCondtionTarget(x->condition, false))
                                 .of(commonKey(minimal ? "condition_prevent_minimal" : "condition_prevent"));
    return stringfyPrefixTriggerLimit(limit, true) + text;
  }
  if (const auto* x = content.getIf<K::ConditionSlayer>()) {
    // Only DirectAttack has a row of its own; any other attack kind falls to the general row.
    const bool direct = x->attackKind == character::condition::ConditionSlayerAttackKind::DirectAttack;
    auto [f, key] = phrase(direct ? "condition_slayer_for_direct_attack" : "condition_slayer");
    return stringfyMaxStrengthPercent(
        f.text("condition", stringfyCondtionTarget(x->condition, true)).trio(x->strength).of(key), limit, true,
        x->strength);
  }
  // The share is a plain value and not a condition target, so its text comes from
  // stringfyConditionShareTarget, though it fills the same "condition" field.
  if (const auto* x = content.getIf<K::ConditionShare>()) {
    auto [f, key] = phrase("condition_share");
    return stringfyMaxStrengthPercent(
        f.text("condition", stringfyConditionShareTarget(x->share.value)).trio(x->strength).of(key), limit, true,
        x->strength);
  }
  if (const auto* x = content.getIf<K::SecondSkillGauge>()) return percent("second_skill_gauge", x->strength);
  // Reached only when every test above has failed, so this must stay the single untested
  // alternative. A new effect needs its branch above this line, or it would be read as this type.
  const auto& r = content.as<K::ResistanceToConditionEnemy>();
  auto [f, key] = phrase("resistance_to_condition_enemy");
  return stringfyMaxStrengthPercent(
      f.text("condition", stringfyCondtionTarget(r.condition, true)).trio(r.strength).of(key), limit, true,
      r.strength);
}

// Same scheme as the character effects, but with no target in the context and no "_minimal" keys.
std::string AbilityDescriptionGenerator::stringfyCommonBattleContent(const CommonAbilityBattleContent& content,
                                                                     const TriggerLimit& limit) const {
  using K = CommonAbilityBattleContent;
  auto percent = [&](std::string_view stem, double ratio) {
    return stringfyMaxStrengthPercent(fields().trio(ratio).of(commonKey(stem)), limit, true, ratio);
  };
  // The three power flip levels share one row and differ only in the "level" number. A level 2
  // effect reads "power_flip_damage_lv" with level 2. The ratio is set through percents() here and
  // not through trio().
  auto level = [&](lang::Int lv, double ratio) {
    return stringfyMaxStrengthPercent(
        fields().percents(ratio).number("level", lv).of(commonKey("power_flip_damage_lv")), limit, true, ratio);
  };
  // Damage that is not tied to a level has its own row, apart from the shared level row.
  if (const auto* x = content.getIf<K::PowerFlipDamage>()) return percent("power_flip_damage", x->strength);
  if (const auto* x = content.getIf<K::PowerFlipLv1Damage>()) return level(1, x->strength);
  if (const auto* x = content.getIf<K::PowerFlipLv2Damage>()) return level(2, x->strength);
  if (const auto* x = content.getIf<K::PowerFlipLv3Damage>()) return level(3, x->strength);
  if (const auto* x = content.getIf<K::FeverTime>()) return percent("fever_time", x->strength);
  if (const auto* x = content.getIf<K::PowerFlipComboCountDown>())
    return stringfyMaxStrengthCount(
        fields().text("count", stringfyCountDown(x->amount)).of(commonKey("power_flip_combo_count_down")), limit, true,
        x->amount);
  // Speedup is the remaining alternative, so a new battle effect has to be tested before this
  // line.
  return percent("speedup", content.as<K::Speedup>().strength);
}

// Serves both the lasting effect and the timed condition, so both read the common-content rows. It
// leaves any maximum to the caller.
std::string AbilityDescriptionGenerator::stringfyAdditionalDirectAttack(const AdditionalDirectAttackContent& content,
                                                                        const AbilityTargetKind& target,
                                                                        bool later) const {
  // Zero damage means the extra attacks state no strength. With 2 attacks and damage 0, the
  // shorter row is read with count 2 and no percent fields are set; with damage 0.5, the
  // "_and_damage" row is read and the trio is filled as well.
  const bool damage = content.directAttackDamage != 0;
  auto f = fields();
  if (!later) f.target(target);
  if (damage) f.trio(content.directAttackDamage);
  // Set as a plain number, without the strength marking that other amounts get through
  // strengthText.
  f.number("count", content.directAttackTimes);
  const std::string stem = damage ? "aditional_direct_attack_and_damage" : "aditional_direct_attack";
  // Damage and later vary independently, which makes four possible keys; the suffix always comes
  // last, as in "aditional_direct_attack_and_damage_minimal".
  return f.of(commonKey(stem) + (later ? "_minimal" : ""));
}

}  // namespace vavuzav::common::data::ability::description
