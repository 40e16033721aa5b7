/*
 * Gives each row type an asset path and a list of key types, one key type for each level of
 * nesting, so a reader descends one map per key. stageNodeQuestIds shows the path for a quest
 * table: get with the chapter, then get with the stage index, then the quest numbers as raw keys.
 * Each main table has an ex twin with the same keys, which lets a template over the table type
 * serve both. A table added here also needs its row cells and its definition instantiated in one
 * of the two source files.
 */
#pragma once
// The tables of the main and ex chapters: chapters by id, stage nodes and
// their map positions by chapter and index, quests by chapter, index and
// number.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/normal/single/ExChapterValues.hpp"
#include "vavuzav/common/data/quest/normal/single/ExQuestValues.hpp"
#include "vavuzav/common/data/quest/normal/single/ExStageNodePositionValues.hpp"
#include "vavuzav/common/data/quest/normal/single/ExStageNodeValues.hpp"
#include "vavuzav/common/data/quest/normal/single/MainChapterValues.hpp"
#include "vavuzav/common/data/quest/normal/single/MainQuestValues.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodePositionValues.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeValues.hpp"
#include "vavuzav/common/data/quest/story/MasterScenarioPathCell.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::quest::normal::single {

// chapter id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.single", MainChapterTable, MainChapterValues,
                      "/quest/main_chapter", lang::Int);
// Keyed by one Int like the main chapters but read from its own path, so the same chapter id can
// stand in both tables for different rows.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.single", ExChapterTable, ExChapterValues, "/quest/ex_chapter",
                      lang::Int);
// chapter id -> stage index -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.single", MainStageNodeTable, MainStageNodeValues,
                      "/quest/main_stage_node", lang::Int, lang::Int);
// Chapter and index stay two separate keys here, though a composite stage node id joins them:
// chapter 3, index 2 is 3002.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.single", ExStageNodeTable, ExStageNodeValues,
                      "/quest/ex_stage_node", lang::Int, lang::Int);
// Same two keys as the node table, so a node's position is found with the chapter and index of the
// node itself.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.single", MainStageNodePositionTable,
                      MainStageNodePositionValues, "/quest/main_stage_node_position", lang::Int, lang::Int);
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.single", ExStageNodePositionTable, ExStageNodePositionValues,
                      "/quest/ex_stage_node_position", lang::Int, lang::Int);
// chapter id -> stage index -> quest number -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.single", MainQuestTable, MainQuestValues, "/quest/main_quest",
                      lang::Int, lang::Int, lang::Int);
// The innermost key is the quest number, the last part of the composite id: chapter 3, index 2,
// number 1 gives 3002001.
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.quest.normal.single", ExQuestTable, ExQuestValues, "/quest/ex_quest",
                      lang::Int, lang::Int, lang::Int);

}  // namespace vavuzav::common::data::quest::normal::single

// These stand outside the namespace and name each row type in full. Each needs its matching
// VZ_MASTER_ROW_CELLS in exactly one source file.
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::single::MainChapterValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::single::ExChapterValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::single::MainStageNodeValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::single::ExStageNodeValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::single::MainStageNodePositionValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::single::ExStageNodePositionValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::single::MainQuestValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::quest::normal::single::ExQuestValues);
