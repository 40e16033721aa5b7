/*
 * Declares the two tables behind boss-battle pickup events, which are joined by event id: one row
 * per event, and a nested level of schedules under the same id.
 */
#pragma once
// The boss-battle multi pickup tables: the pickup events by id, and their
// schedules by event, then schedule id.
#include "lang/Int.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventScheduleValues.hpp"
#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupEventValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::bossBattle {

VZ_KEYED_MASTER_TABLE("vavuzav.common.data.bossBattle", BossBattleMultiPickupEventTable,
                      BossBattleMultiPickupEventValues, "/quest/boss_battle/boss_battle_multi_pickup_event", lang::Int);
// The two key types are the two levels in order: the event id picks a group, the schedule id a row
// within it.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.bossBattle", BossBattleMultiPickupEventScheduleTable,
                      BossBattleMultiPickupEventScheduleValues,
                      "/quest/boss_battle/boss_battle_multi_pickup_event_schedule", lang::Int, lang::Int);

}  // namespace vavuzav::common::data::bossBattle

// Each row type here is paired with a VZ_MASTER_ROW_CELLS line in the .cpp.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::bossBattle::BossBattleMultiPickupEventValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::bossBattle::BossBattleMultiPickupEventScheduleValues);
