#pragma once
// Party members over the hero's tables (CharacterFixture), with partners of
// their own rows beside the hero:
//   2001 "Red"  (string id "red"),  element 0, Knight (0), gender 0, race
//        [orc], tag [red], no leader ability, action skill "u" (unisonable,
//        weight 45); HP 1001, attack 1001 at every level
//   2002 "Blue" (string id "blue"), element 1, as 2001 but action skill "n"
//        (not unisonable, weight 30); HP 3, attack 4
//   2003 "Teal" (string id "teal"), element 1, as 2002 but obtain source 1;
//        HP 4, attack 3
//   2004 "Gold" (string id "gold"), rarity 4, element 1, Fighter (1), as
//        2002; HP 500, attack 100. Rarity 4: level cap 40 + 5 per step up to
//        step 2, the level thresholds of rarity 5.
// Each partner has one board with one node raising slot 1 (node 1 of board
// 1). Board opening for rarity 5: board 2 needs over-limit step 1, board 3
// step 2 (the hero has boards 1 and 2). Rarity 4 has no opening rows.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"
#include "vavuzav/common/data/character/support/CharacterFixture.hpp"
#include "vavuzav/common/data/character/support/MemberRecords.hpp"
#include "vavuzav/common/data/party/BattleCharacterData.hpp"

namespace vztest {

// A partner's row: the hero's with the fields given and those listed above.
chr::CharacterValues partnerValues(std::string stringId, lang::Int element, std::string skill);

// An action skill of one fixed weight.
vavuzav::master::generated::ActionSkillValues fixedSkill(lang::Int weight, bool unisonable);

std::shared_ptr<const chr::BattleCharacterLogic> member(
    const std::shared_ptr<AbilityAssets>& assets, const vavuzav::common::data::party::BattleCharacterData& record,
    std::shared_ptr<const chr::BattleCharacterLogic> partner = nullptr,
    std::shared_ptr<const chr::EquipmentForCharacter> equipment = nullptr);

// An equipment with fixed bonuses and the ability soul 301 as its ability.
class FakeEquipment final : public chr::EquipmentForCharacter {
 public:
  FakeEquipment(lang::Int hp, lang::Int attack, std::shared_ptr<const AbilityAssets> assets)
      : hp_(hp), attack_(attack), assets_(std::move(assets)) {}
  lang::Int getPlusValue(chr::EquipmentPlusValueKind kind) const override;
  std::shared_ptr<const abt::AbilitySoulAbilityLogic> getCurrentAbility() const override;

 private:
  lang::Int hp_, attack_;
  std::shared_ptr<const AbilityAssets> assets_;
};

}  // namespace vztest
