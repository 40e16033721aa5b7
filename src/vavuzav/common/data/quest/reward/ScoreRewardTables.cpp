// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/quest/reward/ScoreRewardTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::reward::ScoreRewardValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::reward::RareScoreRewardValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::reward::AdditionalRewardValues);
