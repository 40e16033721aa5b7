/*
 * Declares the keyed master tables of seven kinds of event quest, with the helpers that take a
 * quest from its composite id to its row. A quest logic calls rowOf with its table type; the id is
 * split into two keys and the row comes back as a reference into the container's table.
 * battleColumnsOf and dailyColumnsOf then reduce a row to the columns that battle or daily
 * definitions take. The extern lines at the end keep the rows' cells out of the sources that
 * include this header.
 */
#pragma once
// The quest tables of the events, each keyed by event id, then by the
// quest's position in the event (the daily kinds' with their odds tables
// in a header of their own); a row's battle or daily columns as the battle
// definition takes them.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestValues.hpp"
#include "vavuzav/common/data/quest/event/AdventEventQuestValues.hpp"
#include "vavuzav/common/data/quest/event/ChallengeDungeonEventQuestValues.hpp"
#include "vavuzav/common/data/quest/event/DailyEventQuestValues.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventQuestValues.hpp"
#include "vavuzav/common/data/quest/event/StoryEventSingleQuestValues.hpp"
#include "vavuzav/common/data/quest/event/TowerDungeonEventQuestValues.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventBossBattleQuestValues.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventQuestValues.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyEventQuestTables.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::event::quests {

// event id -> position -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", AdventEventQuestTable, AdventEventQuestValues,
                      "/quest/event/advent_event_quest", lang::Int, lang::Int);
// Boss battles have a table apart from the world story event's other quests, so one composite id
// can name a row in both; the table type given to rowOf decides which is read.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", WorldStoryEventBossBattleQuestTable,
                      WorldStoryEventBossBattleQuestValues, "/quest/event/world_story_event_boss_battle_quest",
                      lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", ChallengeDungeonEventQuestTable,
                      ChallengeDungeonEventQuestValues, "/quest/event/challenge_dungeon_event_quest", lang::Int,
                      lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", ExpertSingleEventQuestTable,
                      ExpertSingleEventQuestValues, "/quest/event/expert_single_event_quest", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", StoryEventSingleQuestTable, StoryEventSingleQuestValues,
                      "/quest/event/story_event_single_quest", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", TowerDungeonEventQuestTable,
                      TowerDungeonEventQuestValues, "/quest/event/tower_dungeon_event_quest", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.event.quests", WorldStoryEventQuestTable, WorldStoryEventQuestValues,
                      "/quest/event/world_story_event_quest", lang::Int, lang::Int);

// The row of a composite id: its event (or odds group), then its position
// (or odds id); either missing fails with the map's 8601.
template <class Table>
const auto& rowOf(const master::runtime::ILogicAssetContainer& assets, lang::Int compositeId) {
  // With ids laid out as event x 1000 + position, 12003 gives the keys 12 and 3: the outer get
  // picks the event's map, the inner one its row. The result is a reference into the table, so a
  // caller that must outlive the table has to copy the row, as the quest logics do through a
  // by-value parameter.
  return *assets.getMasterTable<Table>()
              ->get_data()
              .get(id::QuestMultipliedIdTools::leadingPart(compositeId))
              ->get(id::QuestMultipliedIdTools::lastPart(compositeId));
}

// Needed for one row type, so its body can live in EventQuestTablesStory.cpp; dailyColumnsOf is a
// template and has to stay visible here.
battle::BattleQuestValues battleColumnsOf(const WorldStoryEventBossBattleQuestValues& row);

// The daily columns every daily kind's row carries.
template <class Row>
DailyEventQuestValues dailyColumnsOf(const Row& row) {
  // Fields are matched by name, so Row can be a type with these ten columns in whatever order, and
  // a missing one stops compilation. A column added to DailyEventQuestValues needs a line here
  // too, or the row's value for it is silently dropped.
  DailyEventQuestValues v;
  v.battle_item_count = row.battle_item_count;
  v.battle_max_continue_count = row.battle_max_continue_count;
  v.battle_play_win_voice = row.battle_play_win_voice;
  v.battle_reward_exp = row.battle_reward_exp;
  v.battle_reward_group_id = row.battle_reward_group_id;
  v.battle_reward_mana = row.battle_reward_mana;
  v.battle_reward_pool_exp = row.battle_reward_pool_exp;
  v.battle_reward_rp = row.battle_reward_rp;
  v.battle_stamina_cost = row.battle_stamina_cost;
  v.battle_stamina_return_if_retired = row.battle_stamina_return_if_retired;
  return v;
}

}  // namespace vavuzav::common::data::quest::event::quests

// A table added above needs its row type here as well, and the matching VZ_MASTER_ROW_CELLS and
// VZ_MASTER_TABLE_DEFINE in one source file.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::AdventEventQuestValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::WorldStoryEventBossBattleQuestValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::ChallengeDungeonEventQuestValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::ExpertSingleEventQuestValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::StoryEventSingleQuestValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::TowerDungeonEventQuestValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::event::WorldStoryEventQuestValues);
