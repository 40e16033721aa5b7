// The skills' tables and the sound assets.
#include "vavuzav/common/data/battle/support/EnemyAssetsPut.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace vztest {

// Compiled here once, so that tests calling put for a skill table do not need the skill headers
// for put itself.
template void EnemyAssets::put<vavuzav::common::data::skill::ActionSkillTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::skill::SkillReplaceStringTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::common::data::skill::PowerFlipActionTable>(const MasterNode&);
// The sound asset tables are generated types from TextTables.hpp, and put treats them like the
// others.
template void EnemyAssets::put<vavuzav::master::generated::VoiceAssetTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::master::generated::SoundEffectAssetTable>(const MasterNode&);
template void EnemyAssets::put<vavuzav::master::generated::BgmAssetTable>(const MasterNode&);

}  // namespace vztest
