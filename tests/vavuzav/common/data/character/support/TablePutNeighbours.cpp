// The tables of other areas that the character tests put beside their own.
#include <string>

#include "vavuzav/common/data/ability/AbilityTables.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardTables.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechTable.hpp"
#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/item/ItemTables.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"

namespace vztest {

namespace abt = vavuzav::common::data::ability;
namespace mana = vavuzav::common::data::ability::mana;

template void putTable<vavuzav::common::data::skill::ActionSkillTable>(AbilityAssets&, const std::string&);
template void putTable<mana::ManaNodeTable>(AbilityAssets&, const std::string&);
template void putTable<mana::ManaBoardTable>(AbilityAssets&, const std::string&);
template void putTable<mana::LevelRequiredManaNodeTable>(AbilityAssets&, const std::string&);
template void putTable<abt::AbilitySoulTable>(AbilityAssets&, const std::string&);
template void putTable<abt::LeaderAbilityTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::item::ItemTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::character::speech::CharacterSpeechTable>(AbilityAssets&,
                                                                                       const std::string&);

}  // namespace vztest
