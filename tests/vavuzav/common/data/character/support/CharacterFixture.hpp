#pragma once
// Master tables of characters over the hero's mana boards (see
// ManaBoardFixture: character 1001, abilities 100 in slot 1 and 200 in
// slot 2, leader ability 400):
//   1001 "Hero" (string id "hero"), rarity 5, Ranged, Green, races
//        [human, elf], tag [hero], evolutions up to 2, own pedestal
//        "ped/hero", action skill "s"; status rows at levels 1 (HP 225,
//        attack 100) and 80 (HP 1025, attack 890)
//   1002 has a text row and no character row; 1003 a character row and no
//        text row
//   rarity 5: level caps 50 + 5 per step up to step 4, over-limit +8 per
//        cent HP and +2 per cent attack per step; thresholds 0, 100, 250
//        for levels 1 to 3 and 1000 x level from level 50 to 70; evolution
//        bonuses HP 30/40, attack 3/4; conversion experience 5000
//   action skill "s": evolutions 1 and 2 (weights 1000/850)
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/ability/support/ManaBoardFixture.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/character/support/CharacterAssets.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"

namespace vztest {

namespace chr = vavuzav::common::data::character;

// The hero's character row.
chr::CharacterValues heroValues();

// An action skill row of the hero's weights (1000 to 850).
vavuzav::master::generated::ActionSkillValues skillRow(std::string name);

// Every character table, the hero's status rows as given.
void putCharacterTables(AbilityAssets& a, const std::vector<std::pair<lang::Int, chr::CharacterStatusValues>>&
                                              status = {{1, {225, 100}}, {80, {1025, 890}}});

}  // namespace vztest
