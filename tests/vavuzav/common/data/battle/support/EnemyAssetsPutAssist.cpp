// The assists, the multiballs and the trimmed images.
#include "vavuzav/common/data/asset/TrimmedImageTables.hpp"
#include "vavuzav/common/data/battle/assist/AssistTables.hpp"
#include "vavuzav/common/data/battle/multiball/MultiballTables.hpp"
#include "vavuzav/common/data/battle/support/EnemyAssetsPut.hpp"

namespace vztest {

template void EnemyAssets::put<vavuzav::common::data::battle::assist::AssistCutinTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::assist::AssistYakumonoTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::assist::AssistYakumonoLevelTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::assist::AssistAtkCurveTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::battle::multiball::MultiballTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::asset::TrimmedImageTable>(const MasterNode&);

}  // namespace vztest
