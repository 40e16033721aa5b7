#pragma once
// The member fixture's tables and party records (the partners are listed
// in MemberFixture.hpp) by declaration: a test that only hands them on to
// the code it checks includes this header, not MemberFixture.hpp, whose
// battle character, mana board and character tables cost each test about
// two seconds to parse.
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeCompositeId.hpp"
#include "vavuzav/common/data/party/BattleCharacterDataFwd.hpp"

namespace vztest {

class AbilityAssets;

// The hero's tables with the partners beside it (MemberFixture.cpp).
std::shared_ptr<AbilityAssets> memberAssets();

vavuzav::common::data::party::BattleCharacterData memberRecord(
    lang::Int id, std::vector<vavuzav::common::data::ability::mana::ManaNodeCompositeId> learned = {},
    lang::Int experience = 0, lang::Int evolutionLevel = 0, lang::Int overLimitStep = 0);

}  // namespace vztest
