// The general bosses.
#include "vavuzav/common/data/battle/boss/BossTables.hpp"
#include "vavuzav/common/data/battle/support/EnemyAssetsPut.hpp"

namespace vztest {

// These let tests put boss tables without including the encoder and the template body. A new boss
// table that a test wants to put needs its own line here, together with the header defining it.
template void EnemyAssets::put<vavuzav::common::data::battle::boss::GeneralBossTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::boss::BossLevelTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::boss::GeneralBossStateTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::boss::GeneralBossVariableTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::boss::BossWeakPointMarkerSetTable>(const MasterNode&);

}  // namespace vztest
