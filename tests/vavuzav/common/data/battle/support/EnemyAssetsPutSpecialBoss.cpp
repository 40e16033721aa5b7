// The bosses with rules of their own.
#include "vavuzav/common/data/battle/boss/SpecialBossSource.hpp"
#include "vavuzav/common/data/battle/support/EnemyAssetsPut.hpp"

namespace vztest {

// These table types come in through SpecialBossSource.hpp, not through the header of the general
// bosses. Keeping them in a separate source means a change to that header does not rebuild the
// general bosses' instantiations.
template void EnemyAssets::put<vavuzav::common::data::battle::boss::KrakenTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::boss::WaterSphereTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::boss::WaterSphereMicronucleusTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::boss::TouyakirenCeoTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::boss::OrochiTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::boss::ConductorTable>(const MasterNode&);

}  // namespace vztest
