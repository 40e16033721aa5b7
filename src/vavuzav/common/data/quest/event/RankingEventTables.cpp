// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/quest/event/RankingEventTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::RankingEventValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::RankingEventRankingRewardValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::quest::event::RankingEventRankAssetValues);
