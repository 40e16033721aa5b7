// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/quest/reward/RewardTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::reward::ClearRewardValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::reward::RewardElementMapValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::reward, ClearRewardTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::reward, RewardElementMapTable);
