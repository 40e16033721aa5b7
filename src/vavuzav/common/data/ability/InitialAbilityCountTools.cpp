/*
 * Works out how many times a party make-up test holds for one member. countWithoutLimit tries the
 * kinds one after another and returns at the first that fits; count runs it first and then caps
 * the two kinds whose trigger limit it reads. Nothing is kept between calls, so each count comes
 * from the party and character as passed in.
 */
#include "vavuzav/common/data/ability/InitialAbilityCountTools.hpp"

#include <algorithm>

#include "vavuzav/common/data/ability/TriggerLimitTools.hpp"
#include "vavuzav/common/math/MathFixed.hpp"

namespace vavuzav::common::data::ability {
namespace {

// Counts are at least 0: a threshold of 0 counts nothing, and a negative
// one (a leader ability's power extrapolated past its pair) no less than
// nothing.
lang::Int quotient(lang::Int m, lang::Int n) {
  if (n == 0) return 0;
  // Divides in doubles and then floors, so 5 matches over a threshold of 2 give 2.5 and count as
  // 2.
  return std::max<lang::Int>(0, math::MathFixed::floor(static_cast<double>(m) / static_cast<double>(n)));
}

}  // namespace

lang::Int InitialAbilityCountTools::countWithoutLimit(const instant::InitialAbilityTriggerKind& kind,
                                                      const BattleCharacterForAbility& character,
                                                      const BattlePartyForAbility& party, lang::Int memberIndex) {
  using K = instant::InitialAbilityTriggerKind;
  if (kind.is<K::Always>()) return 1;
  if (const auto* m = kind.getIf<K::Member>()) return quotient(party.matchCharacterGroup(m->groups), m->threshold);
  if (const auto* m = kind.getIf<K::MySelf>()) return character.matchCharacterGroup(m->groups) ? 1 : 0;
  if (const auto* u = kind.getIf<K::UnisonMyself>()) {
    // A member may have no unison partner; the null test has to come before the match, and such a
    // member counts 0.
    const auto unison = character.get_unisonCharacter();
    return unison != nullptr && unison->matchCharacterGroup(u->groups) ? 1 : 0;
  }
  if (const auto* c = kind.getIf<K::CharacterAt>()) {
    // Positions run from 0 to 2; any other counts 0 before the party is asked for it.
    if (c->position < 0 || c->position > 2) return 0;
    const auto at = party.characterAt(c->position);
    return at != nullptr && at->matchCharacterGroup(c->groups) ? 1 : 0;
  }
  if (const auto* v = kind.getIf<K::Variety>()) return quotient(party.getVariety(v->varietyKind), v->threshold);
  // Reached by a kind that none of the tests above took; it looks at neither groups nor party,
  // just at the member's index.
  return memberIndex == 0 ? 1 : 0;
}

lang::Int InitialAbilityCountTools::count(const instant::InitialAbilityTriggerKind& kind,
                                          const BattleCharacterForAbility& character,
                                          const BattlePartyForAbility& party, lang::Int memberIndex) {
  using K = instant::InitialAbilityTriggerKind;
  // The cap applies to the quotient, not to the matching characters: 6 matches at threshold 2 give
  // 3, which a limit of Some(2) lowers to 2.
  const lang::Int n = countWithoutLimit(kind, character, party, memberIndex);
  // A negative limit caps the count at 0, not below.
  if (const auto* m = kind.getIf<K::Member>()) return std::max<lang::Int>(0, TriggerLimitTools::limit(m->triggerLimit, n));
  if (const auto* v = kind.getIf<K::Variety>()) return std::max<lang::Int>(0, TriggerLimitTools::limit(v->triggerLimit, n));
  return n;
}

}  // namespace vavuzav::common::data::ability
