// The field gimmicks.
#include "vavuzav/common/data/battle/support/EnemyAssetsPut.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"
#include "vavuzav/common/data/battle/yakumono/breakableBlock/BreakableBlockTables.hpp"

namespace vztest {

// The talky row names its speech groups by id, so a test puts both talky tables. A group id
// without an entry in the second table makes the source fail.
template void EnemyAssets::put<vavuzav::common::data::battle::yakumono::TalkyYakumonoTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::yakumono::TalkyYakumonoSpeechGroupTable>(
    const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::yakumono::SkillInvokerTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::yakumono::SkillInvokerLevelTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::yakumono::SkillInvokerAtkCurveTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::yakumono::DirectInstantItemTable>(const MasterNode&);
// A block is read from three tables: its own row, the states of the routine that row names, and a
// level row under the block's id. A test that builds a block puts all three, plus the enemies'
// curves.
template void EnemyAssets::put<vavuzav::common::data::battle::yakumono::breakableBlock::BreakableBlockTable>(
    const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::yakumono::breakableBlock::BreakableBlockStateTable>(
    const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::yakumono::breakableBlock::BreakableBlockLevelTable>(
    const MasterNode&);

}  // namespace vztest
