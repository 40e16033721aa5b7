// The character area's growth tables: status, level caps and thresholds,
// evolution bonuses and conversion experience.
#include <string>

#include "vavuzav/common/data/character/CharacterTables.hpp"
#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"

namespace vztest {

namespace chr = vavuzav::common::data::character;

template void putTable<chr::CharacterStatusTable>(AbilityAssets&, const std::string&);
template void putTable<chr::LevelCapTable>(AbilityAssets&, const std::string&);
template void putTable<chr::CharacterLevelTable>(AbilityAssets&, const std::string&);
template void putTable<chr::EvolutionStatusTable>(AbilityAssets&, const std::string&);
template void putTable<chr::ExperienceConversionRateTable>(AbilityAssets&, const std::string&);

}  // namespace vztest
