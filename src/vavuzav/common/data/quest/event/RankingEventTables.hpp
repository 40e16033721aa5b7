#pragma once
// The ranking event tables: the events by id, their rank rewards by event
// and rank, and the ranks' images and colours by rank, shared by every
// event.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/event/RankingEventRankAssetValues.hpp"
#include "vavuzav/common/data/quest/event/RankingEventRankingRewardValues.hpp"
#include "vavuzav/common/data/quest/event/RankingEventValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::event {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", RankingEventTable, RankingEventValues,
                      "/quest/event/ranking_event", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", RankingEventRankingRewardTable,
                      RankingEventRankingRewardValues, "/quest/event/ranking_event_ranking_reward", lang::Int,
                      lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", RankingEventRankAssetTable, RankingEventRankAssetValues,
                      "/quest/event/ranking_event_rank_asset", lang::Int);

}  // namespace vavuzav::common::data::quest::event

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::RankingEventValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::RankingEventRankingRewardValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::RankingEventRankAssetValues);
