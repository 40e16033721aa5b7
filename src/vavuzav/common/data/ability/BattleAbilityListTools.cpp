/*
 * Fills one member's battle lists from its ability holders and then from the leader ability, and
 * sums the mana boosts over the finished lists. Each rule goes through BattleAbilitySource::add,
 * which picks the list or drops the rule, so getSkillManaRate has to run after build has been done
 * for the members.
 */
#include "vavuzav/common/data/ability/BattleAbilityListTools.hpp"

#include "vavuzav/common/data/ability/AbilityNumberTools.hpp"

namespace vavuzav::common::data::ability {

BattleAbilitySource BattleAbilityListTools::build(const std::vector<std::shared_ptr<const BattleAbilityPeek>>& holders,
                                                  const QuestRangeTest& accept, const LeaderAbilityLogic* leader,
                                                  const BattleCharacterForAbility& character,
                                                  const BattlePartyForAbility& party, lang::Int memberIndex) {
  BattleAbilitySource out;
  for (const auto& holder : holders) {
    if (!accept(holder->get_questKind())) continue;
    if (AbilityNumberTools::isUnison(holder->get_number()) && !holder->get_unisonable()) continue;
    const auto& rules = holder->get_triggers();
    for (std::size_t i = 0; i < rules.size(); ++i) {
      // The index counts all of the holder's rules, even those add drops, so a rule's origin does
      // not depend on the party: rule 2 of holder 3 is 3002 either way.
      out.add(AbilityNumberTools::origin(holder->get_number(), static_cast<lang::Int>(i)), rules[i], character, party,
              memberIndex);
    }
  }
  if (memberIndex == 0 && leader != nullptr) {
    const auto& rules = leader->get_triggers();
    for (std::size_t i = 0; i < rules.size(); ++i) {
      out.add(AbilityNumberTools::leaderOrigin(static_cast<lang::Int>(i)), rules[i], character, party, memberIndex);
    }
  }
  return out;
}

double BattleAbilityListTools::getSkillManaRate(const std::vector<BattleAbilitySource>& members) {
  // Boosts add up and do not multiply: strengths 0.1 and 0.25 give 1.35, and no boost gives 1.
  double rate = 1;
  for (const auto& m : members)
    for (const auto& o : m.openingAbilities)
      if (const auto* boost = o.getIf<OpeningAbilityKind::ManaBoost>()) rate += boost->strength;
  return rate;
}

}  // namespace vavuzav::common::data::ability
