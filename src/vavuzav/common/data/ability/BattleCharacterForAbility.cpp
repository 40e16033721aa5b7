/*
 * Answers the party questions of the ability rules from the six-character array that
 * get_allCharacters supplies. Indexes 0 to 2 are the main characters and 3 to 5 the unison ones,
 * so the counts cover both while the slot getters read only the first three.
 */
#include "vavuzav/common/data/ability/BattleCharacterForAbility.hpp"

#include <string>

#include "lang/TextError.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::ability {

lang::Int BattlePartyForAbility::matchCharacterGroup(const OrCharacterGroup& groups) const {
  lang::Int n = 0;
  for (const auto& c : get_allCharacters())
    if (c != nullptr && c->matchCharacterGroup(groups)) ++n;
  return n;
}

// The set merges equal ids across characters: elements Red, Red and Blue give 2, whereas
// matchCharacterGroup would count each matching character.
lang::Int BattlePartyForAbility::getVariety(instant::PartyCharacterVarietyKind kind) const {
  std::set<std::string> ids;
  for (const auto& c : get_allCharacters())
    if (c != nullptr) c->getVariety(ids, kind);
  return static_cast<lang::Int>(ids.size());
}

std::shared_ptr<const BattleCharacterForAbility> BattlePartyForAbility::get_leaderCharacter() const {
  auto leader = get_allCharacters()[0];
  if (leader == nullptr) throw error::ClientError(2330, std::string("队长不能为空栏"));
  return leader;
}
std::shared_ptr<const BattleCharacterForAbility> BattlePartyForAbility::get_secondCharacter() const {
  return get_allCharacters()[1];
}
std::shared_ptr<const BattleCharacterForAbility> BattlePartyForAbility::get_thirdCharacter() const {
  return get_allCharacters()[2];
}

// Position 0 throws when empty, but 1 and 2 can return null, which the caller has to check.
// Position 3 and above, or a negative one, throws instead of reaching the unison characters.
std::shared_ptr<const BattleCharacterForAbility> BattlePartyForAbility::characterAt(lang::Int position) const {
  switch (position) {
    case 0:
      return get_leaderCharacter();
    case 1:
      return get_secondCharacter();
    case 2:
      return get_thirdCharacter();
    default:
      throw lang::TextError("no main slot " + std::to_string(position));
  }
}

}  // namespace vavuzav::common::data::ability
