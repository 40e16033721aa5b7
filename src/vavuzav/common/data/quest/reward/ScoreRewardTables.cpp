// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::reward::ScoreRewardValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::reward::RareScoreRewardValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::reward::AdditionalRewardValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::reward, ScoreRewardTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::reward, RareScoreRewardTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::reward, AdditionalRewardTable);
