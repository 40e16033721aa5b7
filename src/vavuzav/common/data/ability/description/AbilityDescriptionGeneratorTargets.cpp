// Targets, trigger pullers, character groups and condition targets.
#include <array>
#include <string>

#include "lang/Show.hpp"
#include "vavuzav/common/data/ability/CharacterGroupTables.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionFields.hpp"
#include "vavuzav/common/data/ability/description/AbilityDescriptionGenerator.hpp"
#include "vavuzav/common/data/general/ElementKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability::description {
namespace {

using character::condition::ConditionSign;
using character::condition::ConditionTargetKind;

// The member row of a slot: the leader's own row, the ordinal row otherwise.
std::string memberPhrase(const AbilityDescriptionGenerator& g, lang::Int slot) {
  // Slots count from zero but the ordinal row counts from one, so slot 1 is shown with index 2.
  // Slot 0 never reaches the ordinal row.
  if (slot == 0) return g.get("ability_description_target_leader");
  return g.getWithIndex("ability_description_target_member_at", slot + 1);
}

// The "_constraint" row with the groups, or the "_all" row without.
std::string groupsPhrase(const AbilityDescriptionGenerator& g, const lang::Option<OrCharacterGroup>& groups,
                         const std::string& stem, const std::string& suffix = "") {
  // The suffix goes after the choice of row: the stem "ability_description_target_total_of_ally"
  // with groups and "_during" ends in "total_of_ally_constraint_during". None selects the "_all"
  // row, whereas a present but empty list still counts as a constraint.
  if (groups.isSome()) return g.getWithConstraint(stem + "_constraint" + suffix, groups.get().value, false);
  return g.get(stem + "_all" + suffix);
}

}  // namespace

// The continuous flag matters for TotalOfParty alone, whose rows exist in a "_during" and an
// "_instant" form. The other pullers read the same in both kinds of trigger.
std::string AbilityDescriptionGenerator::stringfyTriggerPuller(const AbilityTriggerPullerKind& puller,
                                                               bool continuous) const {
  using P = AbilityTriggerPullerKind;
  if (puller.is<P::Myself>()) return get("ability_description_target_myself");
  if (const auto* p = puller.getIf<P::OneOfExceptMyself>())
    return groupsPhrase(*this, p->groups, "ability_description_target_one_of_others");
  if (const auto* p = puller.getIf<P::OneOfParty>())
    return groupsPhrase(*this, p->groups, "ability_description_target_one_of_ally");
  if (const auto* p = puller.getIf<P::TotalOfExceptMyself>())
    return groupsPhrase(*this, p->groups, "ability_description_target_total_of_others");
  if (const auto* p = puller.getIf<P::TotalOfParty>())
    return groupsPhrase(*this, p->groups, "ability_description_target_total_of_ally",
                        continuous ? "_during" : "_instant");
  // Member is what remains after the tests above, so a new puller kind needs its branch before
  // this line.
  return memberPhrase(*this, puller.as<P::Member>().slot);
}

std::string AbilityDescriptionGenerator::stringfyAbilityTarget(const AbilityTargetKind& target) const {
  using T = AbilityTargetKind;
  if (const auto* t = target.getIf<T::ExceptMyself>())
    return groupsPhrase(*this, t->groups, "ability_description_target_others");
  if (const auto* t = target.getIf<T::Party>()) return groupsPhrase(*this, t->groups, "ability_description_target_ally");
  if (const auto* t = target.getIf<T::UnisonParty>())
    return getWithConstraint("ability_description_target_unison_party", t->groups.value, false);
  if (const auto* t = target.getIf<T::Member>()) return memberPhrase(*this, t->slot);
  // Indexed by the position of the alternative within AbilityTargetKind. The four blanks, 1 to 4,
  // belong to the kinds that returned above because they need groups or a slot. Reordering or
  // adding alternatives there means changing this table with it, or targets would get each other's
  // text.
  static constexpr std::array<std::string_view, 11> kPlain{
      "ability_description_target_myself", "", "", "", "", "ability_description_target_trigger_puller",
      "ability_description_target_multiball", "ability_description_target_min_hp_absolute",
      "ability_description_target_min_hp_relative", "ability_description_target_min_hp_absolute_except_myself",
      "ability_description_target_min_hp_relative_except_myself"};
  return get(kPlain[target.index()]);
}

// The puller may go unnamed when it is Myself and the effect also targets Myself, since naming
// both would repeat the same character. When there is no target to compare with, the caller
// decides through noTargetAnswer. Any other puller has to be named.
bool AbilityDescriptionGenerator::isTriggerPullerOmittable(const AbilityTriggerPullerKind& puller,
                                                           const GroupTarget& groupTarget, bool noTargetAnswer) {
  if (!puller.is<AbilityTriggerPullerKind::Myself>()) return false;
  if (groupTarget.isNone()) return noTargetAnswer;
  return groupTarget.get().is<AbilityTargetKind::Myself>();
}

std::string AbilityDescriptionGenerator::stringfyCharacterGroups(const std::vector<CharacterGroup>& groups,
                                                                 bool enemy) const {
  static constexpr std::array<std::string_view, 5> kSpecialities{"type_knight", "type_fighter", "type_ranged",
                                                                  "type_supporter", "type_special"};
  static constexpr std::array<std::string_view, 3> kGenders{"gender_female", "gender_male", "gender_unknown"};
  std::string out;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    // The last separator is the "or" row, the earlier ones the plain row. Three groups give first,
    // separator, second, "or", third; two groups are joined by "or" alone, and a single group gets
    // no separator.
    if (i > 0)
      out += get(i + 1 == groups.size() ? "ability_description_target_separator_or"
                                        : "ability_description_target_separator");
    const CharacterGroup& g = groups[i];
    if (const auto* e = g.getIf<CharacterGroup::Element>()) {
      // The simple description setting swaps the element's full name for its icon tag. It affects
      // elements alone among the group kinds.
      out += get_simpleAbilityDescriptionEnabled() ? general::ElementKindTools::getIconTag(e->element, *container_)
                                                   : general::ElementKindTools::getFullName(e->element, *container_);
    } else if (const auto* s = g.getIf<CharacterGroup::Speciality>()) {
      const lang::Int v = s->speciality.value;
      // The guard covers the name alone: a value outside 0 to 4 adds no name, but the suffix below
      // is still appended.
      if (v >= 0 && v < 5) out += get(kSpecialities[static_cast<std::size_t>(v)]);
      out += get("ability_description_character_group_speciality_suffix");
    } else if (const auto* r = g.getIf<CharacterGroup::Race>()) {
      // Race and tag names come from master tables, looked up by id, and not from the fixed rows
      // used for specialities and genders. The race name is also wrapped by its own row.
      const auto& row = container_->getMasterTable<RaceTable>()->get_data().get(r->race.value);
      out += fields().text("race", row->name).of("ability_description_character_group_race_brackets");
    } else if (const auto* gd = g.getIf<CharacterGroup::Gender>()) {
      const lang::Int v = gd->gender.value;
      if (v >= 0 && v < 3) out += get(kGenders[static_cast<std::size_t>(v)]);
    } else {
      const auto& tag = g.as<CharacterGroup::CharacterTag>();
      out += container_->getMasterTable<CharacterTagTable>()->get_data().get(tag.tag.value)->name;
    }
  }
  // The closing word is added whatever the list holds, so an empty list yields just the enemy or
  // ally word.
  return out + get(enemy ? "ability_description_target_enemy" : "ability_description_target_ally");
}

std::string AbilityDescriptionGenerator::stringfyVarietyKind(const instant::PartyCharacterVarietyKind& kind) const {
  // The enum value is the index, so this order must follow PartyCharacterVarietyKind, whose values
  // have to stay within 0 to 2.
  static constexpr std::array<std::string_view, 3> kKeys{
      "ability_description_variety_element", "ability_description_variety_race",
      "ability_description_variety_speciality"};
  return get(kKeys[static_cast<std::size_t>(kind)]);
}

std::string AbilityDescriptionGenerator::stringfyCondtionTarget(const ConditionTargetKind& target, bool enemy) const {
  return conditionTarget(target, enemy, false);
}
// Differs from stringfyCondtionTarget in one case: a good AttackPoint condition takes the
// "good_attack_during" row.
std::string AbilityDescriptionGenerator::stringfyCondtionTargetDuring(const ConditionTargetKind& target,
                                                                      bool enemy) const {
  return conditionTarget(target, enemy, true);
}

// Finds the row by constructor index in three steps: kinds with a good and a bad wording, then
// Frozen, then the plain kinds. The two tables complement each other, so an index blank in kSigned
// has its row in kPlain, apart from Frozen at index 11. A change to the order of
// ConditionTargetKind has to be carried into both.
std::string AbilityDescriptionGenerator::conditionTarget(const ConditionTargetKind& target, bool enemy,
                                                         bool during) const {
  using C = ConditionTargetKind;
  static constexpr std::string_view kStem = "ability_description_condition_target_";
  auto key = [](std::string_view rest) { return std::string(kStem) + std::string(rest); };
  // The rows of the signed constructors, by constructor index: Good, Bad.
  struct Signed {
    std::string_view good, bad;
  };
  // An entry written as {} has an empty good name, and the test below uses that to pass the index
  // on to the later steps. Indices 7 to 11 and 15 to 17 are such entries.
  static constexpr std::array<Signed, 20> kSigned{{
      {"good_all", "bad_all"},
      {"good_attack", "bad_attack"},
      {"good_skill_damage", "bad_skill_damage"},
      {"good_all_elements_resistance", "bad_all_elements_resistance"},
      {"good_resistance", "bad_resistance"},
      {"damage_cut", "damage_cut"},
      {"good_character_slayer", "bad_character_slayer"},
      {}, {}, {}, {}, {},
      {"good_fever_point", "bad_fever_point"},
      {"good_stunify", "bad_stunify"},
      {"good_stun_wince_slayer", "bad_stun_wince_slayer"},
      {}, {}, {},
      {"good_powerflip_damage", "bad_powerflip_damage"},
      {"good_direct_damage", "bad_direct_damage"},
  }};
  const std::size_t index = target.index();
  if (index < kSigned.size() && !kSigned[index].good.empty()) {
    // The visitor must compile for every alternative, including those with no sign member, so the
    // requires test is made at compile time and such alternatives count as Good.
    const ConditionSign sign = target.visit([](const auto& p) -> ConditionSign {
      if constexpr (requires { p.sign; }) return p.sign; else return ConditionSign::Good;
    });
    // Returns before the sign is looked at, so a damage cut marked Both doesn't reach the throw
    // below.
    if (target.is<C::ElementDamageCut>()) return get(key("damage_cut"));
    if (sign == ConditionSign::Both) {
      // Only All has a wording for both signs at once. For any other signed kind Both is rejected
      // with an error that shows the target, rather than being described as good or bad.
      if (target.is<C::All>()) return get(key("both_all"));
      throw error::ClientError(kConditionBothCode, lang::show(target) + "无法Both指定");
    }
    const bool good = sign == ConditionSign::Good;
    // The resistance row names its element, so it needs a field and can't use the plain lookup at
    // the end of this block.
    if (const auto* r = target.getIf<C::ElementResistance>())
      return fields().element(r->element.value).of(key(good ? "good_resistance" : "bad_resistance"));
    // A bad AttackPoint has no separate continuous row and falls through to "bad_attack".
    if (during && good && target.is<C::AttackPoint>()) return get(key("good_attack_during"));
    return get(key(good ? kSigned[index].good : kSigned[index].bad));
  }
  // The one place where enemy changes the result. Frozen has a row for each side, which is why its
  // entry in kPlain is blank.
  if (target.is<C::Frozen>()) return get(key(enemy ? "enemy_frozen" : "member_frozen"));
  static constexpr std::array<std::string_view, 23> kPlain{
      "", "", "", "", "", "", "", "regeneration", "poison", "invincible", "paralysis", "",
      "", "", "", "good_debuff_resistance", "piercing", "flying", "", "", "silence", "speedup",
      "additional_direct_attack"};
  return get(key(kPlain[index]));
}

std::string AbilityDescriptionGenerator::stringfyConditionShareTarget(lang::Int share) const {
  static constexpr std::string_view kStem = "ability_description_condition_target_";
  static constexpr std::array<std::string_view, 14> kRows{
      "good_attack", "good_skill_damage", "good_direct_damage", "", "", "", "", "", "", "",
      "good_character_slayer", "good_fever_point", "good_stunify", "good_stun_wince_slayer"};
  // Shares 3 to 9 are the resistances of elements 0 to 6, so share 5 is worded with element 2.
  // They must return here, because their entries in kRows are blank.
  if (share >= 3 && share <= 9)
    return fields().element(share - 3).of(std::string(kStem) + "good_resistance");
  if (share < 0 || share > 13) return "";  // no rule shares another condition
  return get(std::string(kStem) + std::string(kRows[static_cast<std::size_t>(share)]));
}

// Used for a continuous battle trigger whose condition needs a count of one. The party stands in
// as the puller, as the trigger itself names none.
std::string AbilityDescriptionGenerator::getPartyConditionTarget(std::string_view key,
                                                                 const ConditionTargetKind& target) const {
  return fields().partyPuller().text("condition", stringfyCondtionTarget(target, false)).of(key);
}

std::string AbilityDescriptionGenerator::getWithConstraint(std::string_view key,
                                                           const std::vector<CharacterGroup>& groups,
                                                           bool enemy) const {
  return fields().constraint(groups, enemy).of(key);
}

}  // namespace vavuzav::common::data::ability::description
