#pragma once
// The collect-item events, keyed by event id; their quest relations, keyed
// by event id, then sequence number; the reward relations, keyed by
// relation id, then the minimum enemy level from which a row applies.
#include "lang/Int.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventQuestRelationValues.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventRewardRelationValues.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::collectItem {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.collectItem", CollectItemEventTable, CollectItemEventValues,
                      "/reward/event/collect_item_event", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.collectItem", CollectItemEventQuestRelationTable,
                      CollectItemEventQuestRelationValues, "/reward/event/collect_item_event_quest_relation", lang::Int,
                      lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.collectItem", CollectItemEventRewardRelationTable,
                      CollectItemEventRewardRelationValues, "/reward/event/collect_item_event_reward_relation",
                      lang::Int, lang::Int);

}  // namespace vavuzav::common::data::collectItem

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::collectItem::CollectItemEventValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::collectItem::CollectItemEventQuestRelationValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::collectItem::CollectItemEventRewardRelationValues);
