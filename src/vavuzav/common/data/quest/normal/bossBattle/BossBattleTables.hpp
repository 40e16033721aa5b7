#pragma once
// The boss-battle tables: chapters by id, nodes by chapter and node, quests
// by chapter, node and quest; and a quest row's battle columns as the
// battle definition takes them.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestValues.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleChapterValues.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleQuestValues.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleStageNodeValues.hpp"
#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::normal::bossBattle {

// chapter id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.bossBattle", BossBattleChapterTable, BossBattleChapterValues,
                      "/quest/boss_battle_chapter", lang::Int);
// chapter id -> node id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.bossBattle", BossBattleStageNodeTable,
                      BossBattleStageNodeValues, "/quest/boss_battle_stage_node", lang::Int, lang::Int);
// chapter id -> node id -> quest id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.bossBattle", BossBattleQuestTable, BossBattleQuestValues,
                      "/quest/boss_battle_quest", lang::Int, lang::Int, lang::Int);

battle::BattleQuestValues battleColumnsOf(const BossBattleQuestValues& row);

}  // namespace vavuzav::common::data::quest::normal::bossBattle

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::bossBattle::BossBattleChapterValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::bossBattle::BossBattleStageNodeValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::bossBattle::BossBattleQuestValues);
