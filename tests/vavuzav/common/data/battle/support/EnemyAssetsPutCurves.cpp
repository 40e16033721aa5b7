// The enemies' level curves.
#include "vavuzav/common/data/battle/enemy/EnemyCurveTables.hpp"
#include "vavuzav/common/data/battle/support/EnemyAssetsPut.hpp"

namespace vztest {

// The two party curves are keyed directly by level, as the breakable block test builds them.
template void EnemyAssets::put<vavuzav::common::data::battle::enemy::PartyAtkCurveTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::enemy::PartyHpCurveTable>(const MasterNode&);
// From here on a curve id comes first and the levels lie beneath it.
template void EnemyAssets::put<vavuzav::common::data::battle::enemy::HitHpBasicCurveTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::enemy::HitHpCorrectionCurveTable>(const MasterNode&);
// Shares its row type with HitHpBasicCurveTable, yet the two stay apart, because put files by
// table type and not by row type.
template void EnemyAssets::put<vavuzav::common::data::battle::enemy::FixHpBasicCurveTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::enemy::AtkBasicCurveTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::enemy::AtkCorrectionCurveTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::enemy::TpBasicCurveTable>(const MasterNode&);

}  // namespace vztest
