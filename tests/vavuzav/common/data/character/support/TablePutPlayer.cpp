// The player's stored tables, the equipment, the power flips and the sound assets.
#include <string>

#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/item/EquipmentTables.hpp"
#include "vavuzav/common/data/player/PlayerTables.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace vztest {

// Each line emits the body from TablePutDefinition.hpp for one table, which lets a test that
// includes just TablePut.hpp link. A table may be instantiated in one source of the program alone,
// so look through the sibling TablePut sources before adding a line here.
template void putTable<vavuzav::common::data::item::EquipmentTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::player::PlayerCharacterManaNodeTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::player::PlayerCharacterTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::player::PlayerItemTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::player::PlayerPartyTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::player::PlayerTable>(AbilityAssets&, const std::string&);
// ActionSkillTable comes from the same header as this table but is instantiated in
// TablePutNeighbours.cpp, so it must not be added here too.
template void putTable<vavuzav::common::data::skill::PowerFlipActionTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::master::generated::BgmAssetTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::master::generated::SoundEffectAssetTable>(AbilityAssets&, const std::string&);

}  // namespace vztest
