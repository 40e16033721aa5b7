// The assists, the multiballs, the trimmed images and the instant items.
#include "vavuzav/common/data/asset/TrimmedImageTables.hpp"
#include "vavuzav/common/data/battle/assist/AssistTables.hpp"
#include "vavuzav/common/data/battle/multiball/MultiballTables.hpp"
#include "vavuzav/common/data/battle/support/EnemyAssetsPut.hpp"
#include "vavuzav/common/data/item/InstantItemTables.hpp"

namespace vztest {

// The body of put is only in EnemyAssetsPut.hpp, while tests include just EnemyFixtures.hpp. Each
// table type a test puts therefore needs an explicit instantiation in one of these support
// sources, or the test compiles and then fails to link.
template void EnemyAssets::put<vavuzav::common::data::battle::assist::AssistCutinTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::assist::AssistYakumonoTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::assist::AssistYakumonoLevelTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::assist::AssistAtkCurveTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::multiball::MultiballTable>(const MasterNode&);
// put reads kMasterPath and kTypeName from its table type, so the header that defines the type has
// to be included here, not merely a forward declaration.
template void EnemyAssets::put<vavuzav::common::data::asset::TrimmedImageTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::item::ExecutableInstantItemTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::item::ExecutableInstantItemLevelTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::item::ExecutableInstantItemAtkCurveTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::item::ObtainableInstantItemTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::item::InstantItemOddsTable>(const MasterNode&);

}  // namespace vztest
