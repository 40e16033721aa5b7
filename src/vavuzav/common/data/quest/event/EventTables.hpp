/*
 * Declares seven master tables that differ only in name, row type and asset path. Each takes a
 * single lang::Int key, so one lookup by event id leads straight to a row, with no inner map
 * between. The tables are declared inside the namespace, and the cells of their row types are
 * declared extern after it closes, which leaves the matching definitions to the source file.
 */
#pragma once
// The event tables of the kinds with quest lists, each keyed by event id.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/event/AdventEventValues.hpp"
#include "vavuzav/common/data/quest/event/ChallengeDungeonEventValues.hpp"
#include "vavuzav/common/data/quest/event/DailyExpManaEventValues.hpp"
#include "vavuzav/common/data/quest/event/DailyWeekEventValues.hpp"
#include "vavuzav/common/data/quest/event/StoryEventValues.hpp"
#include "vavuzav/common/data/quest/event/TowerDungeonEventValues.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::event {

// The dotted string repeats the enclosing namespace and has to follow it if the namespace changes.
// The key types close the argument list: one lang::Int means one level of lookup, while a second
// would nest the rows under a further key.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", AdventEventTable, AdventEventValues,
                      "/quest/event/advent_event", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", StoryEventTable, StoryEventValues, "/quest/event/story_event",
                      lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", WorldStoryEventTable, WorldStoryEventValues,
                      "/quest/event/world_story_event", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", ChallengeDungeonEventTable, ChallengeDungeonEventValues,
                      "/quest/event/challenge_dungeon_event", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", DailyExpManaEventTable, DailyExpManaEventValues,
                      "/quest/event/daily_exp_mana_event", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", DailyWeekEventTable, DailyWeekEventValues,
                      "/quest/event/daily_week_event", lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event", TowerDungeonEventTable, TowerDungeonEventValues,
                      "/quest/event/tower_dungeon_event", lang::Int);

}  // namespace vavuzav::common::data::quest::event

// Written after the namespace closes, so each row type carries its full name. Each line relies on
// its VZ_MASTER_ROW_CELLS counterpart in the source file.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::AdventEventValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::StoryEventValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::WorldStoryEventValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::ChallengeDungeonEventValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::DailyExpManaEventValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::DailyWeekEventValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::TowerDungeonEventValues);
