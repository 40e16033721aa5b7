/*
 * Copies the fields of a master row one by one into the two value structs, matching them by name,
 * so that unrelated row types can feed the same quest bases. A row type that lacks one of the
 * named columns fails to compile once the function is used with it. As the two functions are
 * separate, a row without condition columns can still go through commonColumnsOf.
 */
#pragma once
// The common and the condition columns of a quest row, as the quest bases
// take them: every row that carries the columns names them alike.
#include "vavuzav/common/data/quest/common/QuestCommonValues.hpp"
#include "vavuzav/common/data/quest/common/QuestConditionValues.hpp"

namespace vavuzav::common::data::quest::common {

template <class Row>
QuestCommonValues commonColumnsOf(const Row& row) {
  QuestCommonValues v;
  v.start_time = row.start_time;
  v.end_time = row.end_time;
  v.name = row.name;
  v.thumbnail_image = row.thumbnail_image;
  v.first_time_clear_reward_id = row.first_time_clear_reward_id;
  return v;
}

template <class Row>
QuestConditionValues conditionColumnsOf(const Row& row) {
  // A column added to QuestConditionValues has to be assigned here too, or it keeps the struct's
  // default for every row.
  QuestConditionValues v;
  v.viewable_need_quest_1 = row.viewable_need_quest_1;
  v.viewable_need_quest_2 = row.viewable_need_quest_2;
  v.viewable_need_character_quest_id_1 = row.viewable_need_character_quest_id_1;
  v.viewable_need_character_quest_id_2 = row.viewable_need_character_quest_id_2;
  v.viewable_character_ids = row.viewable_character_ids;
  v.selectable_player_rank = row.selectable_player_rank;
  v.selectable_need_quest_1 = row.selectable_need_quest_1;
  v.selectable_need_quest_2 = row.selectable_need_quest_2;
  v.selectable_need_character_quest_id_1 = row.selectable_need_character_quest_id_1;
  v.selectable_need_character_quest_id_2 = row.selectable_need_character_quest_id_2;
  v.selectable_character_ids = row.selectable_character_ids;
  // These two columns are paired by position when the conditions are built, so both keep their
  // order.
  v.selectable_episode_node_character_ids = row.selectable_episode_node_character_ids;
  v.selectable_episode_node_counts = row.selectable_episode_node_counts;
  v.no_warning_spoiler_need_quest_1 = row.no_warning_spoiler_need_quest_1;
  v.no_warning_spoiler_need_quest_2 = row.no_warning_spoiler_need_quest_2;
  v.no_warning_spoiler_need_character_quest_id_1 = row.no_warning_spoiler_need_character_quest_id_1;
  v.no_warning_spoiler_need_character_quest_id_2 = row.no_warning_spoiler_need_character_quest_id_2;
  // Unlike the columns above, this one becomes no condition object; OrdinaryQuestBase reads it
  // directly.
  v.prevent_spoiler = row.prevent_spoiler;
  return v;
}

}  // namespace vavuzav::common::data::quest::common
