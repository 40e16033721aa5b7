// The instant items and their odds.
#include "vavuzav/common/data/battle/support/EnemyAssetsPut.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"

namespace vztest {

// An executable item is spread over three tables: the item row, its level row and the attack curve
// that the level row names. A test that builds one puts all three, as the DirectInstantItemSource
// test does.
template void EnemyAssets::put<vavuzav::common::data::item::ExecutableInstantItemTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::item::ExecutableInstantItemLevelTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::item::ExecutableInstantItemAtkCurveTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::item::ObtainableInstantItemTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::item::InstantItemOddsTable>(const MasterNode&);

}  // namespace vztest
