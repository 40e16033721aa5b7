/*
 * Declares a pair of master tables for each mission category, which the daily, event and degree
 * create methods read together through readMissionRows. Four categories share the same two row
 * types and differ only in table and path; the collect-item pair has its own. The row types' cells
 * are declared extern at the end and instantiated in the matching source file.
 */
#pragma once
// The mission tables of the five categories (mission id -> row) and their
// stage tables (mission id -> stage number -> row, in table order).
#include "lang/Int.hpp"
#include "vavuzav/common/data/mission/collectItemEvent/CollectItemEventMissionRewardValues.hpp"
#include "vavuzav/common/data/mission/collectItemEvent/CollectItemEventMissionValues.hpp"
#include "vavuzav/common/data/mission/common/MissionRewardValues.hpp"
#include "vavuzav/common/data/mission/common/MissionValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::mission::common {

// One key type after the path makes a single level: a mission id leads straight to its row.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.mission.common", RegularMissionTable, MissionValues,
                      "/mission/regular_mission", lang::Int);
// The second key type adds a level: get with a mission id yields that mission's stages by number,
// which readMissionRows walks in rawKeys order.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.mission.common", RegularMissionRewardTable, MissionRewardValues,
                      "/mission/regular_mission_reward", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.mission.common", DailyMissionTable, MissionValues,
                      "/mission/daily_mission", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.mission.common", DailyMissionRewardTable, MissionRewardValues,
                      "/mission/daily_mission_reward", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.mission.common", EventMissionTable, MissionValues,
                      "/mission/event_mission", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.mission.common", EventMissionRewardTable, MissionRewardValues,
                      "/mission/event_mission_reward", lang::Int, lang::Int);
// Code reading this pair has to name these collectItemEvent row types where the other categories
// name MissionValues and MissionRewardValues.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.mission.common", CollectItemEventMissionTable,
                      collectItemEvent::CollectItemEventMissionValues, "/mission/collect_item_event_mission",
                      lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.mission.common", CollectItemEventMissionRewardTable,
                      collectItemEvent::CollectItemEventMissionRewardValues,
                      "/mission/collect_item_event_mission_reward", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.mission.common", DegreeMissionTable, MissionValues,
                      "/mission/degree_mission", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.mission.common", DegreeMissionRewardTable, MissionRewardValues,
                      "/mission/degree_mission_reward", lang::Int, lang::Int);

}  // namespace vavuzav::common::data::mission::common

// One line for each distinct row type, so four lines cover ten tables. A new row type needs a line
// here and its partner in the source file.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::mission::common::MissionValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::mission::common::MissionRewardValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::mission::collectItemEvent::CollectItemEventMissionValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::mission::collectItemEvent::CollectItemEventMissionRewardValues);
