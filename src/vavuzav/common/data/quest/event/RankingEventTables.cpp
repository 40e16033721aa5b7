// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/quest/event/RankingEventTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::RankingEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::RankingEventRankingRewardValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::RankingEventRankAssetValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, RankingEventTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, RankingEventRankingRewardTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::quest::event, RankingEventRankAssetTable);
