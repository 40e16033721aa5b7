// Preconditions, one-shot and continuous triggers, and opening rules.
#include <array>
#include <string>

#include "vavuzav/common/data/ability/description/AbilityDescriptionFields.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"

namespace vavuzav::common::data::ability::description {
namespace {

using instant::InitialAbilityTriggerKind;
using instant::InstantBattleAbilityTriggerKind;
using during::DuringBattleAbilityTriggerKind;
using during::DuringCharacterAbilityTriggerKind;

// Stands in for the limit of opening triggers that carry none of their own, so that their phrase
// still ends with the conjunction for a single firing.
const TriggerLimit kOnce = lang::Some(lang::Int{1});

std::string instantKey(std::string_view rest) {
  return "ability_description_instant_trigger_kind_" + std::string(rest);
}
std::string duringKey(std::string_view rest) { return "ability_description_during_trigger_kind_" + std::string(rest); }

}  // namespace

// The true passed on marks the text as a precondition, which affects how thresholds are worded.
// Start kind 0 makes an Always precondition come out empty, so it adds nothing in front of the
// trigger that follows.
std::string AbilityDescriptionGenerator::stringfyPrecondition(const pre::AbilityPreconditionKind& precondition,
                                                              const GroupTarget& groupTarget) const {
  if (const auto* i = precondition.getIf<pre::AbilityPreconditionKind::Initial>())
    return stringfyInstantTriggerInitial(0, i->trigger, true, groupTarget);
  return stringfyDuringTrigger(precondition.as<pre::AbilityPreconditionKind::During>().trigger, true, groupTarget);
}

std::string AbilityDescriptionGenerator::stringfyPreconditionAndDuringTrigger(
    const pre::AbilityPreconditionKind& precondition, const during::DuringAbilityTriggerKind& trigger,
    const GroupTarget& groupTarget) const {
  // Both halves get the same group target, so each judges by the same effect target whether its
  // puller can be left out. The head is worded as a precondition and the trigger after it is not.
  const std::string head = stringfyPrecondition(precondition, groupTarget);
  return head + stringfyDuringTrigger(trigger, false, groupTarget);
}

// A battle trigger holds its limit beside the trigger kind, so it is passed along separately.
// Initial triggers have no such shared limit: where one exists, it sits inside the kind itself.
std::string AbilityDescriptionGenerator::stringfyInstantTrigger(const instant::InstantAbilityTriggerKind& trigger,
                                                                const GroupTarget& groupTarget) const {
  if (const auto* i = trigger.getIf<instant::InstantAbilityTriggerKind::Initial>())
    return stringfyInstantTriggerInitial(i->initialKind, i->trigger, false, groupTarget);
  const auto& b = trigger.as<instant::InstantAbilityTriggerKind::Battle>();
  return stringfyInstantTriggerBattle(b.trigger, b.triggerLimit, groupTarget);
}

std::string AbilityDescriptionGenerator::stringfyAlways(lang::Int startKind) const {
  // Start kind 1 alone produces text. For any other value the rule simply begins with its effect.
  return startKind == 1 ? get(instantKey("first_flip")) : "";
}

// The limit is handled in three ways. Always returns with no conjunction, Member and Variety use
// the limit they carry, and the kinds that name a character share the ending at the bottom with
// kOnce.
std::string AbilityDescriptionGenerator::stringfyInstantTriggerInitial(lang::Int startKind,
                                                                       const InitialAbilityTriggerKind& kind,
                                                                       bool isPrecondition,
                                                                       const GroupTarget& groupTarget) const {
  using K = InitialAbilityTriggerKind;
  if (kind.is<K::Always>()) return stringfyAlways(startKind);
  if (const auto* m = kind.getIf<K::Member>()) {
    // The limit is worded in two places: the once field inside the row and the conjunction added
    // after it. Both must be given the same limit, or the sentence would contradict itself.
    // Variety below follows the same pattern.
    const std::string phrase = fields()
                                   .constraint(m->groups.value, false)
                                   .text("count", thresholdCountText(m->threshold, isPrecondition))
                                   .once(m->triggerLimit)
                                   .of(instantKey("member"));
    return phrase + stringfyConjuctionTriggerLimit(m->triggerLimit);
  }
  if (const auto* v = kind.getIf<K::Variety>()) {
    const std::string phrase = fields()
                                   .text("varietyKind", stringfyVarietyKind(v->varietyKind))
                                   .text("count", thresholdCountText(v->threshold, isPrecondition))
                                   .once(v->triggerLimit)
                                   .of(instantKey("variety"));
    return phrase + stringfyConjuctionTriggerLimit(v->triggerLimit);
  }
  // The owner may be dropped from the sentence only if the effect targets Myself. The false means
  // that an effect without a target keeps the owner named. CharacterAt doesn't use this flag,
  // because its rows name a position instead.
  const bool ownerOmittable = isTriggerPullerOmittable(AbilityTriggerPullerKind::Myself{}, groupTarget, false);
  std::string phrase;
  if (const auto* s = kind.getIf<K::MySelf>()) {
    phrase = fields().constraint(s->groups.value, false).flag("omittable", ownerOmittable).of(instantKey("myself"));
  } else if (const auto* u = kind.getIf<K::UnisonMyself>()) {
    phrase = fields()
                 .constraint(u->groups.value, false)
                 .flag("omittable", ownerOmittable)
                 .of(instantKey("unison_myself"));
  } else if (kind.is<K::Leader>()) {
    phrase = fields().flag("omittable", ownerOmittable).of(instantKey("leader"));
  } else {
    const auto& at = kind.as<K::CharacterAt>();
    static constexpr std::array<std::string_view, 3> kRows{"leader_character", "second_character",
                                                           "third_character"};
    // Returning here also skips the conjunction below, so an unknown position gives a wholly empty
    // text and not a lone conjunction.
    if (at.position < 0 || at.position > 2) return "";  // the resolvers make no other position
    phrase = fields().constraint(at.groups.value, false).of(instantKey(kRows[static_cast<std::size_t>(at.position)]));
  }
  return phrase + stringfyConjuctionTriggerLimit(kOnce);
}

// Puts the threshold in one of two places. An ordinary row follows a separate count text, while an
// extended row contains the number. Kind 0 with threshold 5 gives the count text for 5 and then
// "power_flip" for variant 0, but for variant 1 the "power_flip1" row with 5 filled in. The caller
// adds the conjunction, so no path here may add one.
std::string AbilityDescriptionGenerator::stringfyInstantTriggerCount(lang::Int countKind, lang::Int threshold,
                                                                     const TriggerLimit& limit, bool isPrecondition,
                                                                     bool onlyReal, lang::Int variant) const {
  // The row of the count kind (variant 0, variant 1) and whether it is an
  // extended row, which carries the threshold itself.
  struct Row {
    std::string_view plain, variant1;
    bool extendedVariant1;
  };
  // Indexed by count kind. Kinds 6 to 8 share one row and are told apart by a level, and kinds 10
  // to 13 name the same rows that kinds 5, 1, 0 and 2 use for variant 1.
  static constexpr std::array<Row, 14> kRows{{
      {"power_flip", "power_flip1", true},
      {"dash", "dash1", true},
      {"ball_flip", "ball_flip1", true},
      {"fever", "fever", false},
      {"multiball_appear", "multiball_appear", false},
      {"enemy_kill", "enemy_kill1", true},
      {"power_flip_lv", "power_flip_lv", false},
      {"power_flip_lv", "power_flip_lv", false},
      {"power_flip_lv", "power_flip_lv", false},
      {"fever_point_added_by_abiility", "fever_point_added_by_abiility", false},
      {"enemy_kill1", "enemy_kill1", true},
      {"dash1", "dash1", true},
      {"power_flip1", "power_flip1", true},
      {"ball_flip1", "ball_flip1", true},
  }};
  // Worked out before the first return because every path, including those for unknown values,
  // starts with it.
  const std::string realPrefix = onlyReal ? get("ability_description_only_real") : "";
  // A kind outside the table still shows its threshold, without saying what is counted. The test
  // must precede the lookup below, which casts the kind to an unsigned index.
  if (countKind < 0 || countKind > 13) return realPrefix + stringfyCount(threshold, isPrecondition);
  const Row& row = kRows[static_cast<std::size_t>(countKind)];
  // Variants distinguish kinds 0, 1, 2 and 5. For these, a variant other than 0 or 1 falls back to
  // the bare count, while for the remaining kinds the variant is ignored whatever its value.
  const bool variantMatters = countKind <= 2 || countKind == 5;
  if (variantMatters && variant != 0 && variant != 1) return realPrefix + stringfyCount(threshold, isPrecondition);
  // Kinds from 10 up are extended regardless of variant and keep their row name in plain, which is
  // why the name is chosen by the same test below.
  const bool extended = countKind >= 10 || (variantMatters && variant == 1);
  if (extended) {
    const std::string_view name = countKind >= 10 ? row.plain : row.variant1;
    // The threshold is in the row itself, never highlighted; no count prefix.
    return realPrefix + fields().number("count", threshold).once(limit).of(instantKey(name));
  }
  std::string phrase;
  if (countKind >= 6 && countKind <= 8) {
    // Subtracting 5 maps kinds 6, 7 and 8 to levels 1, 2 and 3.
    phrase = fields().once(limit).number("level", countKind - 5).of(instantKey(row.plain));
  } else {
    phrase = fields().once(limit).of(instantKey(row.plain));
  }
  return realPrefix + stringfyCount(threshold, isPrecondition) + phrase;
}

// Each branch ends with the same conjunction, so it is built once at the top and a new branch has
// to append it too. Where the count text stands differs by kind: before the phrase, after it, or
// inside the row. The isPrecondition arguments are false because preconditions go through the
// initial and continuous triggers and don't come here.
std::string AbilityDescriptionGenerator::stringfyInstantTriggerBattle(const InstantBattleAbilityTriggerKind& kind,
                                                                      const TriggerLimit& limit,
                                                                      const GroupTarget& groupTarget) const {
  using K = InstantBattleAbilityTriggerKind;
  const std::string conjunction = stringfyConjuctionTriggerLimit(limit);
  if (const auto* c = kind.getIf<K::Count>())
    return stringfyInstantTriggerCount(c->countKind, c->threshold, limit, false, c->onlyReal, c->variant) +
           conjunction;
  if (const auto* cc = kind.getIf<K::CharacterCount>()) {
    static constexpr std::array<std::string_view, 7> kRows{"revival",       "heal_count",  "damage_count",
                                                           "direct_attack", "skill_invoke", "skill_max",
                                                           "skill_hit"};
    const std::string realPrefix = cc->onlyReal ? get("ability_description_only_real") : "";
    const lang::Int k = cc->characterCountKind;
    // As with an unknown count kind, the threshold is still shown and the conjunction kept. The
    // test also protects the two casts to an index below.
    if (k < 0 || k > 6) return realPrefix + stringfyCount(cc->threshold, false) + conjunction;
    auto f = fields().puller(cc->puller, false, groupTarget).once(limit);
    if (k == 2 || k == 3)  // extended: the threshold is in the row, no count prefix
      return realPrefix + f.number("count", cc->threshold).of(instantKey(kRows[static_cast<std::size_t>(k)])) +
             conjunction;
    // The count follows the phrase here, the reverse of stringfyInstantTriggerCount. Kind 4 with
    // threshold 3 gives the "skill_invoke" row and then the count text for 3.
    return realPrefix + f.of(instantKey(kRows[static_cast<std::size_t>(k)])) + stringfyCount(cc->threshold, false) +
           conjunction;
  }
  if (const auto* oe = kind.getIf<K::OneOfEnemyCharacterCount>()) {
    std::string phrase;
    // Kind 6 is the one with a row for a single enemy. For any other kind the phrase stays empty
    // and the text consists of the count and the conjunction.
    if (oe->characterCountKind == 6)
      phrase = fields().puller(oe->puller, false, groupTarget).once(limit).of(instantKey("one_of_enemy_skill_hit"));
    return stringfyCount(oe->threshold, false) + phrase + conjunction;
  }
  if (const auto* cb = kind.getIf<K::Combo>())
    return fields().number("count", cb->threshold).once(limit).of(instantKey(cb->display ? "combo_display" : "combo")) +
           conjunction;
  // The same ratio is supplied in two wordings, under "percent" and "percent_up_down", so a change
  // of the threshold must reach both fields.
  if (const auto* hp = kind.getIf<K::HpLow>())
    return fields()
               .puller(hp->puller, false, groupTarget)
               .text("percent", stringfyPercentNormal(hp->ratio))
               .text("percent_up_down", stringfyPercentUpDown(hp->ratio))
               .once(limit)
               .of(instantKey("hp_low")) +
           conjunction;
  if (const auto* hh = kind.getIf<K::HealHigh>())
    return fields().puller(hh->puller, false, groupTarget).number("count", hh->threshold).once(limit).of(
               instantKey("heal_high")) +
           conjunction;
  // The threshold is held in frames and goes through stringfySecond, as the row speaks of seconds.
  if (const auto* et = kind.getIf<K::ElapsedTime>())
    return fields().text("second", stringfySecond(et->frames)).once(limit).of(instantKey("elapsed_time")) + conjunction;
  if (const auto* cd = kind.getIf<K::Condition>()) {
    // The builder is a named variable because the puller is optional: without one, the party is
    // named in its place. The puller has to be set before the row is produced by of.
    auto f = fields();
    if (cd->puller.isSome())
      f.puller(cd->puller.get(), false, groupTarget);
    else
      f.partyPuller();
    return stringfyCount(cd->threshold, false) +
           f.text("condition", stringfyCondtionTarget(cd->target, false)).once(limit).of(instantKey("condition")) +
           conjunction;
  }
  // The true asks for the enemy wording of the condition, which matters for Frozen. The same holds
  // for the single enemy form below.
  if (const auto* ec = kind.getIf<K::EnemyCondition>())
    return stringfyCount(ec->threshold, false) +
           fields().text("condition", stringfyCondtionTarget(ec->target, true)).once(limit).of(
               instantKey("enemy_condition")) +
           conjunction;
  // OneOfEnemyCondition is the kind left over, so further kinds belong above this line.
  const auto& oc = kind.as<K::OneOfEnemyCondition>();
  return stringfyCount(oc.threshold, false) +
         fields().text("condition", stringfyCondtionTarget(oc.target, true)).once(limit).of(
             instantKey("one_of_enemy_condition")) +
         conjunction;
}

// Continuous triggers have no limit to word, so neither this method nor the two it calls adds a
// conjunction. isPrecondition is passed to both, but it changes the text of character triggers
// alone.
std::string AbilityDescriptionGenerator::stringfyDuringTrigger(const during::DuringAbilityTriggerKind& trigger,
                                                               bool isPrecondition,
                                                               const GroupTarget& groupTarget) const {
  if (const auto* c = trigger.getIf<during::DuringAbilityTriggerKind::Character>())
    return stringfyDuringCharacterTrigger(c->puller, c->trigger, isPrecondition, groupTarget);
  return stringfyDuringBattleTrigger(trigger.as<during::DuringAbilityTriggerKind::Battle>().trigger, isPrecondition,
                                     groupTarget);
}

std::string AbilityDescriptionGenerator::stringfyDuringCharacterTrigger(const AbilityTriggerPullerKind& puller,
                                                                        const DuringCharacterAbilityTriggerKind& kind,
                                                                        bool isPrecondition,
                                                                        const GroupTarget& groupTarget) const {
  using K = DuringCharacterAbilityTriggerKind;
  if (const auto* hp = kind.getIf<K::Hp>())
    return fields()
        .puller(puller, true, groupTarget)
        .triggerPercents(hp->ratio, isPrecondition)
        .of(duringKey(hp->low ? "hp_low" : "hp_high"));
  if (const auto* c = kind.getIf<K::Condition>()) {
    // A count of one with a limit of one is the plain "has the condition" case and needs no
    // number. Everything else goes to the counting row: a count of 3, but also a count of one
    // whose limit is absent or larger. The plain row takes the continuous wording of the
    // condition, the counting row the ordinary one.
    if (c->count == 1 && c->limit.isSome() && c->limit.get() == 1)
      return fields()
          .puller(puller, true, groupTarget)
          .text("condition", stringfyCondtionTargetDuring(c->condition, false))
          .of(duringKey("condition"));
    return stringfyDuringTriggerCondition(lang::Some(puller), c->condition, c->count, groupTarget);
  }
  if (kind.is<K::Barrier>()) return fields().puller(puller, true, groupTarget).of(duringKey("barrier"));
  const auto& up = kind.as<K::ParameterUp>();
  using P = during::CharacterFloatParameterKind;
  // Follows the order of the alternatives in CharacterFloatParameterKind, which index this table.
  // Inserting a parameter there without a row here would shift the texts of those after it.
  static constexpr std::array<std::string_view, 10> kRows{
      "attack_up",         "skill_damage_up",     "fever_point_up",         "stunify_up", "character_slayer_up",
      "stunwince_slayer_up", "debuff_resistance_up", "resistance_up", "condition_slayer_up", "max_hp_up"};
  auto f = fields();
  f.puller(puller, true, groupTarget).triggerPercents(up.threshold, isPrecondition);
  // Two of the ten rows need a further field: resistance its element, and the condition slayer the
  // condition it works against. That condition is worded for an enemy. Both must be set on f
  // before of produces the text.
  if (const auto* r = up.parameter.getIf<P::Resistance>()) f.element(r->element.value);
  if (const auto* s = up.parameter.getIf<P::ConditionSlayer>())
    f.text("condition", stringfyCondtionTargetDuring(s->condition, true));
  return f.of(duringKey(kRows[up.parameter.index()]));
}

// The unnamed flag is accepted to match the call in stringfyDuringTrigger and has no influence
// here. ParameterUp accordingly words its threshold with trio, where character triggers use
// triggerPercents with the flag.
std::string AbilityDescriptionGenerator::stringfyDuringBattleTrigger(const DuringBattleAbilityTriggerKind& kind,
                                                                     bool, const GroupTarget& groupTarget) const {
  using K = DuringBattleAbilityTriggerKind;
  if (const auto* c = kind.getIf<K::Combo>())
    return fields().number("count", c->count).of(duringKey(c->low ? "combo_low" : "combo_high"));
  if (const auto* e = kind.getIf<K::Enemy>())
    return fields().number("count", e->count).of(duringKey(e->low ? "enemy_low" : "enemy_high"));
  if (kind.is<K::Fever>()) return get(duringKey("fever"));
  if (const auto* m = kind.getIf<K::Multiball>())
    return fields().number("count", m->count).of(duringKey("multiball"));
  if (const auto* c = kind.getIf<K::Condition>()) {
    // Splits the cases in the same way as the character trigger, but with the party as puller in
    // both. Passing None below leads to that wording, and the group target then plays no part, as
    // it is read only along with a puller.
    if (c->count == 1 && c->limit.isSome() && c->limit.get() == 1)
      return getPartyConditionTarget(duringKey("condition"), c->condition);
    return stringfyDuringTriggerCondition(lang::None, c->condition, c->count, groupTarget);
  }
  return fields().trio(kind.as<K::ParameterUp>().threshold).of(duringKey("power_flip_damage_up"));
}

// Shared by character and battle triggers, with None standing for the party. The count is shown
// whatever its value, so callers must sort out the plain case of a single condition beforehand.
std::string AbilityDescriptionGenerator::stringfyDuringTriggerCondition(
    const lang::Option<AbilityTriggerPullerKind>& puller, const character::condition::ConditionTargetKind& target,
    lang::Int count, const GroupTarget& groupTarget) const {
  auto f = fields();
  if (puller.isSome())
    f.puller(puller.get(), true, groupTarget);
  else
    f.partyPuller();
  return f.text("condition", stringfyCondtionTarget(target, false)).number("count", count).of(
      duringKey("condition_count"));
}

std::string AbilityDescriptionGenerator::stringfyOpening(bool unisonable, const OpeningAbilityKind& opening) const {
  // Chosen by the position of the alternative in OpeningAbilityKind, so the three rows must keep
  // that order.
  static constexpr std::array<std::string_view, 3> kRows{"ability_description_opening_kind_myself_exp_boost",
                                                         "ability_description_opening_kind_ally_exp_boost",
                                                         "ability_description_opening_kind_mana_boost"};
  // One generic visitor serves all the alternatives, which requires each to have a strength
  // member. A new opening kind without one would not compile here.
  const double ratio = opening.visit([](const auto& p) { return p.strength; });
  // The unisonable wording comes first, ahead of the effect, and the strength is shown through
  // trio like the ratios of the other rules.
  return stringfyUnisonable(unisonable) + fields().trio(ratio).of(kRows[opening.index()]);
}

}  // namespace vavuzav::common::data::ability::description
