// The small enemies and the funnels.
#include "vavuzav/common/data/battle/funnel/FunnelTables.hpp"
#include "vavuzav/common/data/battle/support/EnemyAssetsPut.hpp"
#include "vavuzav/common/data/battle/zako/ZakoTables.hpp"

namespace vztest {

// Small enemies are covered by four instantiations: the enemy itself, its levels, its states and
// its variables. A test calling put for another of their tables needs a further line here.
template void EnemyAssets::put<vavuzav::common::data::battle::zako::GeneralZakoTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::zako::ZakoLevelTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::zako::GeneralZakoStateTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::zako::GeneralZakoVariableTable>(const MasterNode&);
// The funnels repeat the same four kinds of table under types of their own, so putting a small
// enemy's table leaves the funnels' tables untouched.
template void EnemyAssets::put<vavuzav::common::data::battle::funnel::GeneralFunnelTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::funnel::FunnelLevelTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::funnel::GeneralFunnelStateTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::funnel::GeneralFunnelVariableTable>(const MasterNode&);

}  // namespace vztest
