// The effects of one-shot rules, with the wording of their trigger limits.
#include <array>
#include <string>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionFields.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKindTools.hpp"

namespace vavuzav::common::data::ability::description {
namespace {

using instant::InstantAbilityContent;
using instant::InstantAbilityDurationTimeCharacterContent;
using instant::InstantAbilityInstantBattleContent;
using instant::InstantAbilityInstantCharacterContent;

std::string instantContentKey(std::string_view rest) {
  return "ability_description_instant_content_" + std::string(rest);
}
std::string commonContentKey(std::string_view rest) {
  return "ability_description_common_content_" + std::string(rest);
}

}  // namespace

// Decides where the trigger limit is worded. The two condition kinds and DurationTimeCharacter get
// the limit prefix right here, in front of their text. Common, InstantCharacter and InstantBattle
// receive the limit instead and place it themselves, so adding a prefix here for them too would
// word the limit twice. The initial flag goes to the last two of these, which word the limit of an
// initial trigger as a maximum.
std::string AbilityDescriptionGenerator::stringfyInstantContent(const InstantAbilityContent& content, bool initial,
                                                                const TriggerLimit& limit, bool later) const {
  using K = InstantAbilityContent;
  if (const auto* c = content.getIf<K::ConditionCharacter>())
    return stringfyPrefixTriggerLimit(limit, false) +
           stringfyConditionCharacterContent(c->target, c->change, c->frame, c->flipLimit, c->maxAccumulation, later);
  if (const auto* b = content.getIf<K::ConditionBattle>())
    return stringfyPrefixTriggerLimit(limit, false) +
           stringfyConditionBattleContent(b->change, b->frame, b->flipLimit, b->maxAccumulation);
  if (const auto* m = content.getIf<K::Common>()) return stringfyCommonContent(m->content, limit, later);
  if (const auto* d = content.getIf<K::DurationTimeCharacter>())
    return stringfyPrefixTriggerLimit(limit, false) +
           stringfyDurationTimeCharacterContent(d->target, d->content, d->frame, d->flipLimit, later);
  if (const auto* i = content.getIf<K::InstantCharacter>())
    return stringfyInstantCharacterContent(i->target, i->content, initial, limit, later);
  // InstantBattle is the remaining kind and is taken without a test. A new alternative of
  // InstantAbilityContent needs its own branch above this line, or it would be read as battle
  // content.
  return stringfyInstantBattleContent(content.as<K::InstantBattle>().content, initial, limit);
}

// Each branch builds a phrase and hands it to limited, which adds the limit wording, so a new kind
// has to go through limited as well or its limit would be lost. With later set, the target is left
// out and a minimal row is chosen. The two choices belong together, because a full row expects the
// target.
std::string AbilityDescriptionGenerator::stringfyInstantCharacterContent(
    const AbilityTargetKind& target, const InstantAbilityInstantCharacterContent& content, bool initial,
    const TriggerLimit& limit, bool later) const {
  using K = InstantAbilityInstantCharacterContent;
  // Sets the target on f in place and returns the builder, so callers go on chaining their own
  // fields. The flag is a parameter rather than later itself because ConditionExtend decides on
  // its own when the target is dropped.
  auto start = [&](bool minimal) {
    auto f = fields();
    if (!minimal) f.target(target);
    return f;
  };
  // For example, the stem "barrier" with minimal set gives
  // "ability_description_instant_content_barrier_minimal". Each stem used with this helper
  // therefore needs two rows, one with and one without the suffix.
  auto key = [&](std::string_view stem, bool minimal) { return instantContentKey(stem) + (minimal ? "_minimal" : ""); };
  const bool lasting = isContinuationInstantCharacterContent(content);
  // How the limit is worded: lasting effects by their maximum; one-shot
  // effects of an initial trigger by the maximum (or the once prefix); of a
  // battle trigger by the limit prefix, which RatioHeal and SkillGauge put
  // after the phrase instead.
  auto limited = [&](const std::string& phrase, auto maximum, bool after = false) {
    // The order of the tests matters: a lasting effect takes its maximum with true even when the
    // trigger is initial, and only then does an initial trigger ask for it with false. The maximum
    // callback runs in these two cases alone, and what it returns replaces the phrase, which is
    // why each callback captures the phrase itself.
    if (lasting) return maximum(true);
    if (initial) return maximum(false);
    const std::string prefix = stringfyPrefixTriggerLimit(limit, false);
    return after ? phrase + prefix : prefix + phrase;
  };
  // The ratio is used twice: trio puts it into the phrase, and the callback passes the same number
  // on for the maximum. The callback holds phrase by reference, which works because limited calls
  // it before this lambda returns.
  auto percent = [&](std::string_view stem, double ratio, bool after = false) {
    const std::string phrase = start(later).trio(ratio).of(key(stem, later));
    return limited(phrase, [&](bool c) { return stringfyMaxStrengthPercent(phrase, limit, c, ratio); }, after);
  };
  // A real amount: shown in its shortest text, its maximum as a whole number.
  auto fixed = [&](std::string_view stem, double amount) {
    const std::string phrase = start(later).text("count", strengthText(lang::numberToText(amount))).of(key(stem, later));
    return limited(phrase, [&](bool c) { return stringfyMaxStrengthCount(phrase, limit, c, lang::toInt(amount)); });
  };
  // Takes a finished phrase, since its callers format the amount differently, and the plain number
  // n from which the maximum is worded.
  auto counted = [&](const std::string& phrase, lang::Int n) {
    return limited(phrase, [&](bool c) { return stringfyMaxStrengthCount(phrase, limit, c, n); });
  };
  // The phrase shows the amount through stringfyCountDown, while the maximum is given the plain
  // amount, just as for the count up below.
  if (const auto* x = content.getIf<K::CoffinBaseCountDown>())
    return counted(start(later).text("count", stringfyCountDown(x->amount)).of(key("coffin_base_count_down", later)),
                   x->amount);
  if (const auto* x = content.getIf<K::CoffinBaseCountUp>())
    return counted(start(later).text("count", stringfyCountUp(x->amount)).of(key("coffin_base_count_up", later)),
                   x->amount);
  if (const auto* x = content.getIf<K::Hp>()) return percent("hp", x->strength);
  // The final true moves the limit prefix behind the phrase. It has an effect only when the
  // content is not lasting and the trigger is not initial, because limited returns earlier in
  // those cases.
  if (const auto* x = content.getIf<K::RatioHeal>()) return percent("ratio_heal", x->strength, true);
  if (const auto* x = content.getIf<K::FixedHeal>()) return fixed("fixed_heal", x->strength);
  if (const auto* x = content.getIf<K::RatioDamageMaxHp>()) return percent("ratio_damage_max_hp", x->strength);
  if (const auto* x = content.getIf<K::RatioDamageCurrentHp>()) return percent("ratio_damage_current_hp", x->strength);
  if (const auto* x = content.getIf<K::FixedDamage>()) return fixed("fixed_damage", x->strength);
  if (const auto* x = content.getIf<K::SkillGauge>()) return percent("skill_gauge", x->strength, true);
  if (const auto* x = content.getIf<K::ConditionExtend>()) {
    // A condition target that already means the party makes the effect's own target superfluous,
    // so the minimal row is used even when later is false. The same flag must drive both start and
    // the row name. The row belongs to the common family, so the key and percent helpers can't be
    // used here.
    const bool minimal = later || character::condition::ConditionTargetKindTools::isPartyTarget(x->condition);
    const std::string phrase = start(minimal)
                                   .text("condition", stringfyCondtionTarget(x->condition, false))
                                   .trio(x->strength)
                                   .of(commonContentKey(minimal ? "condition_extend_minimal" : "condition_extend"));
    return limited(phrase, [&](bool c) { return stringfyMaxStrengthPercent(phrase, limit, c, x->strength); });
  }
  if (const auto* x = content.getIf<K::Barrier>()) return percent("barrier", x->strength);
  if (const auto* x = content.getIf<K::CountUp>()) {
    // The row name comes whole from a lookup by counter kind, so later picks between two lookups
    // instead of adding a suffix.
    const std::string k = later ? getCharacterCountUpMinimalUiString(x->kind) : getCharacterCountUpUiString(x->kind);
    return counted(start(later).text("count", stringfyCountUp(x->amount)).of(k), x->amount);
  }
  // The two enemy damage kinds carry the same three values and differ in their row stem. A null
  // damage pointer means the content is TriggerEnemyDamage, and each conditional below reads from
  // whichever of the two is present.
  const auto* damage = content.getIf<K::EnemyDamage>();
  const lang::Int element = damage ? damage->element : content.as<K::TriggerEnemyDamage>().element;
  const lang::Int reference = damage ? damage->reference : content.as<K::TriggerEnemyDamage>().reference;
  const double ratio = damage ? damage->strength : content.as<K::TriggerEnemyDamage>().strength;
  const std::string stem = damage ? "enemy_damage" : "trigger_enemy_damage";
  const std::string phrase = start(later)
                                 .text("element_short", stringfyElementShort(element))
                                 .text("element", stringfyElementFull(element))
                                 .text("parameter", stringfyParameterReference(reference))
                                 .trio(ratio)
                                 .of(key(stem, later));
  return limited(phrase, [&](bool c) { return stringfyMaxStrengthPercent(phrase, limit, c, ratio); });
}

// Takes no later flag, as battle effects have no target to leave out. The amount is kept in number
// beside the finished phrase because the maximum is worded from the number and can't be read back
// from the text.
std::string AbilityDescriptionGenerator::stringfyInstantBattleContent(const InstantAbilityInstantBattleContent& content,
                                                                      bool initial, const TriggerLimit& limit) const {
  using K = InstantAbilityInstantBattleContent;
  std::string phrase;
  lang::Int number = 0;
  if (const auto* f = content.getIf<K::AddFeverPoint>()) {
    phrase = fields().text("count", stringfyCountUp(f->amount)).of(instantContentKey("add_fever_point"));
    number = f->amount;
  } else if (const auto* c = content.getIf<K::AddCombo>()) {
    phrase = fields().text("count", stringfyCountUp(c->amount)).of(instantContentKey("add_combo"));
    number = c->amount;
  } else {
    const auto& u = content.as<K::CountUp>();
    phrase = stringfyBattleCountUp(u.kind, u.amount);
    number = u.amount;
  }
  // The limit is worded once in either case: as a maximum for an initial trigger, otherwise as a
  // prefix. The false is the value that character effects pass when they are not lasting.
  if (initial) return stringfyMaxStrengthCount(phrase, limit, false, number);
  return stringfyPrefixTriggerLimit(limit, false) + phrase;
}

std::string AbilityDescriptionGenerator::stringfyBattleCountUp(lang::Int counterKind, lang::Int count) const {
  static constexpr std::array<std::string_view, 3> kRows{"count_up_power_flip", "count_up_fever",
                                                         "count_up_enemy_kill"};
  // The range test has to come before the cast below, where -1 would turn into a huge index. With
  // an empty phrase, stringfyInstantBattleContent still goes on to add its limit wording.
  if (counterKind < 0 || counterKind > 2) return "";  // the resolvers make no other counter
  return fields()
      .text("count", stringfyCountUp(count))
      .of(instantContentKey(kRows[static_cast<std::size_t>(counterKind)]));
}

std::string AbilityDescriptionGenerator::stringfyDurationTimeCharacterContent(
    const AbilityTargetKind& target, const InstantAbilityDurationTimeCharacterContent& content, lang::Int frames,
    const TriggerLimit& flipLimit, bool later) const {
  using K = InstantAbilityDurationTimeCharacterContent;
  // The duration leads the text in every branch. As stringfyInstantContent puts the trigger limit
  // in front of this result, the full order is trigger limit, duration, effect.
  const std::string duration = stringfyFlipLimitOrFrame(flipLimit, frames);
  if (const auto* e = content.getIf<K::EaseOfHeal>()) {
    auto f = fields();
    if (!later) f.target(target);
    return duration + f.trio(e->strength).of(commonContentKey(later ? "ease_of_heal_minimal" : "ease_of_heal"));
  }
  // The minimal row has no field to fill, so a plain get is enough, while the full row needs the
  // target.
  if (content.is<K::Scapegoat>())
    return duration + (later ? get(commonContentKey("scapegoat_minimal"))
                             : fields().target(target).of(commonContentKey("scapegoat")));
  // Target and later are handed on together, so nothing about the target is added here.
  if (const auto* a = content.getIf<K::AdditionalDirectAttack>())
    return duration + stringfyAdditionalDirectAttack(a->content, target, later);
  const auto& p = content.as<K::ConditionPrevent>();
  // Follows the rule of ConditionExtend: a party condition drops the target and takes the minimal
  // row even in the first effect of a rule.
  const bool minimal = later || character::condition::ConditionTargetKindTools::isPartyTarget(p.condition);
  auto f = fields();
  if (!minimal) f.target(target);
  return duration + f.text("condition", stringfyCondtionTarget(p.condition, false))
                        .of(commonContentKey(minimal ? "condition_prevent_minimal" : "condition_prevent"));
}

std::string AbilityDescriptionGenerator::stringfyInitialWithoutContinuation() const {
  // stringfyAlways fetches this same row without fields for start kind 1. Here the once field is
  // filled as well, with a limit of one.
  return fields().once(lang::Some(lang::Int{1})).of("ability_description_instant_trigger_kind_first_flip");
}

}  // namespace vavuzav::common::data::ability::description
