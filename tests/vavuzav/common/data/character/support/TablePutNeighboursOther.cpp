// The tables of other areas that the character tests put beside their own:
// the ability souls, the leader abilities, the items and the speeches.
#include <string>

#include "vavuzav/common/data/ability/AbilityTables.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechTable.hpp"
#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"

namespace vztest {

namespace abt = vavuzav::common::data::ability;

template void putTable<abt::AbilitySoulTable>(AbilityAssets&, const std::string&);
template void putTable<abt::LeaderAbilityTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::item::ItemTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::character::speech::CharacterSpeechTable>(AbilityAssets&,
                                                                                       const std::string&);

}  // namespace vztest
