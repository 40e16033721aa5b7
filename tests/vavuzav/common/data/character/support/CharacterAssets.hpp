#pragma once
// The character fixture's tables (listed in CharacterFixture.hpp) by
// declaration: a test that only hands them on to the code it checks
// includes this header, not CharacterFixture.hpp, whose mana board and
// character tables cost each test a second or more to parse.
#include <memory>

namespace vztest {

class AbilityAssets;

// Every character table over new assets, the hero's status rows as in
// putCharacterTables (CharacterFixture.cpp).
std::shared_ptr<AbilityAssets> characterAssets();

}  // namespace vztest
