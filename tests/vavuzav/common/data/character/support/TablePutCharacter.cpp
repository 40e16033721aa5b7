// The character area's own tables: the characters, their texts and images,
// and the boards' opening conditions.
#include <string>

#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"

namespace vztest {

namespace chr = vavuzav::common::data::character;

template void putTable<chr::CharacterTable>(AbilityAssets&, const std::string&);
template void putTable<chr::CharacterTextTable>(AbilityAssets&, const std::string&);
template void putTable<chr::FullShotImageAttributeTable>(AbilityAssets&, const std::string&);
template void putTable<chr::CharacterImageTable>(AbilityAssets&, const std::string&);
template void putTable<chr::BoardOpenConditionTable>(AbilityAssets&, const std::string&);

}  // namespace vztest
