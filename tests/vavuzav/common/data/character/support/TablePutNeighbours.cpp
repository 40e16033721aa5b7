// The tables of other areas that the character tests put beside their own:
// the action skills and the mana boards.
#include <string>

#include "vavuzav/common/data/ability/mana/ManaBoardTables.hpp"
#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"

namespace vztest {

namespace mana = vavuzav::common::data::ability::mana;

template void putTable<vavuzav::common::data::skill::ActionSkillTable>(AbilityAssets&, const std::string&);
template void putTable<mana::ManaNodeTable>(AbilityAssets&, const std::string&);
template void putTable<mana::ManaBoardTable>(AbilityAssets&, const std::string&);
template void putTable<mana::LevelRequiredManaNodeTable>(AbilityAssets&, const std::string&);

}  // namespace vztest
